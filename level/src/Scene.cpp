#include "fr/Scene.h"

#include "fr/GameRoot.h"
#include "fr/main.h"

namespace fr {

const std::string& tr(const std::string& chinese, const std::string& english) {
    return main::inst && main::inst->language == 2 ? chinese : english;
}

std::vector<std::string> tr(const std::vector<std::string>& chinese, const std::vector<std::string>& english) {
    return main::inst && main::inst->language == 2 ? chinese : english;
}

simpleLevel& Scene::level() const {
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<simpleLevel*>(p)) return *l;
    throw ArtError(describe() + " is not in a level");
}

void Scene::onTapOf(const std::string& name, std::function<void()> handler) { child(name).onTap(std::move(handler)); }

bool Scene::useItem(int item) {
    if (level().selectedItem.item != item) return false;
    level().removeSelectedItem();
    return true;
}

void Scene::playSound(const std::string& name) { GameRoot::get().playSound(name); }

void Scene::speak(std::vector<std::string> lines, std::function<void()> then) {
    level().showTutorial(true, std::move(lines), std::move(then));
}

void PuzzleClip::playSound(const std::string& name) { GameRoot::get().playSound(name); }

}  // namespace fr
