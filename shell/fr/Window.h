#pragma once
// A window of the controller's table: a clip with one frame per language.
#include <string>
#include <vector>

#include "fr/Clip.h"

namespace fr {

// What showWindow passes to a window.
struct WindowArgs {
    std::vector<std::string> lines;  // "message": the lines to show
    Clip* level = nullptr;           // "tips", "viewbox": the running level container
};

// Windows do their set-up in setup(), which the controller runs when it places them,
// with their language frame already shown and args already given.
class Window : public Clip {
public:
    WindowArgs args;
    // Shows what the window shows as it opens, without its buttons, sounds or timers: the
    // window held ahead of its tap (main::holdAhead) then has the art it will draw made.
    virtual void showAsItOpens() {}
};

// The running level container as the controller knows it; the level framework builds
// the real one under the class name "simpleLevel".
class LevelContainer : public Clip {
public:
    int levelNumber = 0;  // the level index, 0 to 14
    // Given the level index at creation, before the container replaces anything on the
    // screen: a level that cannot be built is refused here (ArtError naming what is missing).
    virtual void prepare(int levelIndex) { levelNumber = levelIndex; }
};

}  // namespace fr
