#pragma once
// A close-up laid over its scene: a hotspot of the scene opens it, its close_bt closes it,
// and it opens again just as it was left. Both play "click". The close-up covers the scene
// while it is open, so nothing beneath it takes a tap.
#include <functional>
#include <string>

#include "fr/Scene.h"

namespace fr {

class CloseUp : public PuzzleClip {
public:
    // Arms close_bt; a close-up with pieces of its own calls this first in its setup.
    void setup() override;

    // The scene's hotspot opens the close-up, then does `opened`; one that hides itself
    // comes back on closing.
    enum class Opener { Stays, Hides };
    static void openedBy(Scene& scene, const std::string& hotspot, const std::string& closeUp,
                         Opener opener = Opener::Stays, std::function<void()> opened = {});

    void close();

protected:
    // After closing: what this close-up marks or changes besides.
    virtual void closed() {}

private:
    DisplayObject* hiddenOpener_ = nullptr;
};

}  // namespace fr
