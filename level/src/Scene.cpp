/*
 * Gives rooms a short way to say what a tap does. Builders such as take, reveal and use put a
 * handler on a hotspot; when tapped it checks its conditions, hides the hotspot and hands a Change
 * to apply, which updates parts, items and steps. The level is found by walking up the parents, so
 * calls that reach for it need a scene already placed in one.
 */
#include "fr/Scene.h"

#include <memory>

#include "fr/GameRoot.h"
#include "fr/Numbered.h"
#include "fr/Runtime.h"
#include "fr/Translations.h"
#include "fr/main.h"

namespace fr {

namespace {
constexpr double kMoment = 0.8;  // seconds

void afterAMomentOf(Clip& clip, std::function<void()> then) {
    Runtime::get().stage().delayedCall(kMoment, std::move(then), clip.life());
}
}  // namespace

// Remembers the pair, then returns a reference to one argument, so a caller must not keep it past
// the life of its strings. English also serves when main does not exist.
const std::string& tr(const std::string& chinese, const std::string& english) {
    Translations::remember(chinese, english);
    return main::inst && main::inst->language == Language::Chinese ? chinese : english;
}

std::vector<std::string> tr(const std::vector<std::string>& chinese, const std::vector<std::string>& english) {
    for (size_t i = 0; i < chinese.size() && i < english.size(); ++i) Translations::remember(chinese[i], english[i]);
    return main::inst && main::inst->language == Language::Chinese ? chinese : english;
}

simpleLevel& Scene::level() const {
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<simpleLevel*>(p)) return *l;
    throw ArtError(describe() + " is not in a level");
}

void Scene::onTapOf(const std::string& name, std::function<void()> handler) { child(name).onTap(std::move(handler)); }

// A negative scene means this one; otherwise the part is sought in that scene of the level.
DisplayObject& Scene::part(const Part& p) const {
    const Clip& owner = p.scene < 0 ? static_cast<const Clip&>(*this) : level().returnScene(p.scene);
    return owner.child(p.name);
}

void Scene::show(std::initializer_list<Part> parts) {
    for (const Part& p : parts) show(p);
}

void Scene::hide(std::initializer_list<Part> parts) {
    for (const Part& p : parts) hide(p);
}

// The order counts: a part both shown and hidden ends hidden, and then runs last, when parts, item
// and step are settled.
void Scene::apply(const Change& change, ItemId item) {
    for (const Part& p : change.show) show(p);
    for (const Part& p : change.hide) hide(p);
    for (const FrameOf& f : change.frames) {
        auto* clip = dynamic_cast<Clip*>(&part(f.part));
        if (!clip) throw ArtError(describe() + ": \"" + f.part.name + "\" has no frames");
        clip->gotoAndStop(f.label);
    }
    if (item != noItem) level().addItem(item);
    if (change.step != noStep) passAnswer(change.step);
    if (change.then) change.then();
}

// The number is also the scene index: goto2 leads to scene 2.
void Scene::arrows(int count) {
    const Numbered gotos{"goto", 1, count};
    for (int k : gotos) arrow(gotos[k], k);
}

void Scene::arrow(const std::string& name, int scene, std::function<void()> then) {
    // The room it leads to is drawn ahead first.
    if (scene >= 0 && size_t(scene) < level().scenesArray.size()) part(name).leadsTo = level().scenesArray[size_t(scene)];
    onTapOf(name, [this, scene, then = std::move(then)] {
        level().showScene(scene);
        if (then) then();
    });
}

void Scene::take(const std::string& hotspot, ItemId item, Change change) {
    onTapOf(hotspot, [this, hotspot, item, change = std::move(change)] {
        hide(hotspot);
        apply(change, item);
    });
}

// Passes the step once no hotspot is left visible, in whatever order they are tapped. Of three,
// the first two taps return early and the third passes it.
void Scene::takeAll(std::vector<Take> takes, StepId step) {
    std::vector<std::string> hotspots;
    for (const Take& t : takes) hotspots.push_back(t.hotspot);
    for (Take& t : takes) {
        // take hides the tapped hotspot before then runs, so the last one no longer counts as
        // visible.
        take(t.hotspot, t.item, {.hide = std::move(t.hide), .then = [this, hotspots, step] {
                                     for (const std::string& h : hotspots)
                                         if (child(h).visible) return;
                                     passAnswer(step);
                                 }});
    }
}

void Scene::reveal(const std::string& hotspot, const char* sound, Change change, Ready ready) {
    onTapOf(hotspot, [this, hotspot, sound, change = std::move(change), ready = std::move(ready)] {
        if (ready && !ready()) return;
        playSound(sound);
        hide(hotspot);
        apply(change);
    });
}

void Scene::use(const std::string& hotspot, ItemId item, Change change, Ready ready) {
    spend(hotspot, item, noItem, std::move(change), std::move(ready));
}

void Scene::trade(const std::string& hotspot, ItemId item, ItemId result, Change change) {
    spend(hotspot, item, result, std::move(change), {});
}

void Scene::spend(const std::string& hotspot, ItemId item, ItemId result, Change change, Ready ready) {
    onTapOf(hotspot, [this, hotspot, item, result, change = std::move(change), ready = std::move(ready)] {
        // ready is asked first, because useItem takes the item away and a refused tap must cost
        // nothing.
        if ((ready && !ready()) || !useItem(item)) return;
        hide(hotspot);
        apply(change, result);
    });
}

// The first tap with the item fits it without hiding the hotspot; later taps run act, which must
// be set. The fitting tap does not run act itself.
void Scene::fit(const std::string& hotspot, ItemId item, Change fitted, std::function<void()> act) {
    // Whether it is fitted lives with the handler, so a setup that runs again starts unfitted.
    auto isFitted = std::make_shared<bool>(false);
    onTapOf(hotspot, [this, item, isFitted, fitted = std::move(fitted), act = std::move(act)] {
        if (*isFitted) return act();
        if (!useItem(item)) return;
        *isFitted = true;
        apply(fitted);
    });
}

// sound may be null for a silent exit; the hotspot is hidden before the level is won.
void Scene::exit(const std::string& hotspot, const char* sound) {
    onTapOf(hotspot, [this, hotspot, sound] {
        if (sound) playSound(sound);
        hide(hotspot);
        level().win();
    });
}

// The result goes to the level with the combination, so apply is called without an item.
void Scene::combine(ItemId a, ItemId b, ItemId result, Change change) {
    level().addItemCombination(a, b, result, [this, change = std::move(change)] { apply(change); });
}

bool Scene::holding(ItemId item) const { return level().selectedItem.item == item; }

// Spends the selected item, and returns false with nothing changed when a different one is held.
bool Scene::useItem(ItemId item) {
    if (!holding(item)) return false;
    level().removeSelectedItem();
    return true;
}

void Scene::playSound(const std::string& name) { GameRoot::get().playSound(name); }

void Scene::afterAMoment(std::function<void()> then) { afterAMomentOf(*this, std::move(then)); }

void Scene::speak(std::vector<std::string> lines, std::function<void()> then) {
    level().showTutorial(true, std::move(lines), std::move(then));
}

void PuzzleClip::playSound(const std::string& name) { GameRoot::get().playSound(name); }

void PuzzleClip::afterAMoment(std::function<void()> then) { afterAMomentOf(*this, std::move(then)); }

}  // namespace fr
