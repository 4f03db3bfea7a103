#pragma once
// A scene of a level: one screen, with its hotspots, pictures of states and puzzle
// pieces placed in its art. Scenes reach their container and say things in both languages.
// The helpers here are the shapes every level repeats: arrows, taking an item, using one,
// fitting one and then acting, changing parts of this and other scenes, the way out.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "fr/Clip.h"
#include "fr/Names.h"
#include "fr/simpleLevel.h"

namespace fr {

// The player's language picks one text of a pair.
const std::string& tr(const std::string& chinese, const std::string& english);
std::vector<std::string> tr(const std::vector<std::string>& chinese, const std::vector<std::string>& english);

// A part of this scene by its instance name, or of another scene of the level: in(0, "box_mc").
struct Part {
    Part(const char* name) : name(name) {}
    Part(std::string name) : name(std::move(name)) {}
    Part(int scene, std::string name) : scene(scene), name(std::move(name)) {}
    int scene = -1;  // -1: the scene that names it
    std::string name;
};
inline Part in(int scene, std::string name) { return {scene, std::move(name)}; }
using Parts = std::vector<Part>;

// A part sent to the frame its art labels: {in(Room, "safe_mc"), "open"}.
struct FrameOf {
    Part part;
    std::string label;
};

// What a hotspot does besides its own: parts shown, parts hidden, parts sent to a labelled
// frame, the walkthrough step it completes, then anything else. Applied in that order.
struct Change {
    Parts show{};
    Parts hide{};
    std::vector<FrameOf> frames{};
    StepId step = noStep;
    std::function<void()> then{};
};

class Scene : public Clip {
public:
    // The level container this scene belongs to.
    simpleLevel& level() const;
    // Another scene of the level as its class; ArtError naming what is there instead.
    template <class T>
    T& scene(int index) const {
        return level().returnScene<T>(index);
    }

    // Arms a child's tap.
    void onTapOf(const std::string& name, std::function<void()> handler);

    DisplayObject& part(const Part& p) const;
    void show(const Part& p, bool on = true) { part(p).visible = on; }
    void hide(const Part& p) { part(p).visible = false; }
    void show(std::initializer_list<Part> parts);
    void hide(std::initializer_list<Part> parts);
    // Applies the change; an item given goes to the inventory before the step is done.
    void apply(const Change& change, ItemId item = noItem);

    // goto1 to gotoN lead to scenes 1 to N.
    void arrows(int count);
    // The arrow leads to that scene; `then` runs after the scene shows.
    void arrow(const std::string& name, int scene, std::function<void()> then = {});
    // A tap on the hotspot takes the item: the hotspot hides, the change applies, the item
    // goes to the inventory, the step is done.
    void take(const std::string& hotspot, ItemId item, Change change = {});
    // What a hotspot waits for besides its item: until it holds, a tap does nothing (the
    // cover before its wires are cut, the root before the sunlight falls on it).
    using Ready = std::function<bool()>;

    // A tap with `item` selected uses it up: the hotspot hides and the change applies.
    // With no item or another one selected, or before it is ready, the tap does nothing and
    // the selection stays.
    void use(const std::string& hotspot, ItemId item, Change change, Ready ready = {});
    // As `use`, and the item is traded for `result`: the used one goes first, so a full
    // inventory has room, and `result` comes in after the change's parts, before its step.
    void trade(const std::string& hotspot, ItemId item, ItemId result, Change change = {});
    // Takes several items, one hotspot each; the step is done with the last one taken,
    // whatever the order.
    struct Take {
        std::string hotspot;
        ItemId item;
        Parts hide;
    };
    void takeAll(std::vector<Take> takes, StepId step);
    // Opening or looking behind something: the tap plays the sound, the hotspot hides and
    // the change applies; before it is ready the tap does nothing, silently.
    void reveal(const std::string& hotspot, const char* sound, Change change, Ready ready = {});
    // The hotspot first wants `item`, which fits (`fitted` applies, the hotspot stays); every
    // later tap does `act`.
    void fit(const std::string& hotspot, ItemId item, Change fitted, std::function<void()> act);
    // The way out: the tap hides it, plays the sound if any, and ends the level.
    void exit(const std::string& hotspot = "gotoWin", const char* sound = nullptr);

    // Two items of the inventory, one selected and the other tapped, make `result`; then the
    // change applies (after `result` is in the inventory).
    void combine(ItemId a, ItemId b, ItemId result, Change change = {});

    // Whether `item` is the selected one (noItem: nothing is selected).
    bool holding(ItemId item) const;
    // Uses up the selected item when it is `item`: true when it was.
    bool useItem(ItemId item);
    void passAnswer(StepId step) { level().passAnswer(step); }
    void playSound(const std::string& name);
    // What follows a solution waits a moment, so the player sees the solution first.
    void afterAMoment(std::function<void()> then);
    void speak(std::vector<std::string> lines, std::function<void()> then = {});

private:
    // A tap with `item` selected, once ready, uses it up for `result` (noItem: for nothing).
    void spend(const std::string& hotspot, ItemId item, ItemId result, Change change, Ready ready);
};

// A puzzle clip inside a scene: it reaches the scene that holds it.
class PuzzleClip : public Clip {
public:
    template <class T = Scene>
    T& scene() const {
        for (Clip* p = parent(); p; p = p->parent())
            if (auto* s = dynamic_cast<T*>(p)) return *s;
        throw ArtError(describe() + " is not inside the scene the code expects");
    }
    void playSound(const std::string& name);
    void afterAMoment(std::function<void()> then);
};

}  // namespace fr
