#pragma once
// A scene of a level: one screen, with its hotspots, pictures of states and puzzle
// pieces placed in its art. Scenes reach their container and say things in both languages.
#include <functional>
#include <string>
#include <vector>

#include "fr/Clip.h"
#include "fr/simpleLevel.h"

namespace fr {

// The player's language picks one text of a pair.
const std::string& tr(const std::string& chinese, const std::string& english);
std::vector<std::string> tr(const std::vector<std::string>& chinese, const std::vector<std::string>& english);

class Scene : public Clip {
public:
    // The level container this scene belongs to.
    simpleLevel& level() const;

    // Arms a child's tap.
    void onTapOf(const std::string& name, std::function<void()> handler);
    void show(const std::string& name, bool on = true) { child(name).visible = on; }
    void hide(const std::string& name) { child(name).visible = false; }
    // Shows or hides a part of another scene of the level (most often the main scene).
    void showIn(int scene, const std::string& name, bool on = true) {
        level().returnScene(scene).child(name).visible = on;
    }
    // Uses up the selected item when it is `item`: true when it was.
    bool useItem(int item);
    void playSound(const std::string& name);
    void speak(std::vector<std::string> lines, std::function<void()> then = {});
};

// A puzzle clip inside a scene: it reaches the scene that holds it.
class PuzzleClip : public Clip {
public:
    template <class T = Scene>
    T& scene() const {
        for (Clip* p = parent(); p; p = p->parent())
            if (auto* s = dynamic_cast<T*>(p)) return *s;
        throw ArtError(describe() + " is not inside a scene");
    }
    void playSound(const std::string& name);
};

}  // namespace fr
