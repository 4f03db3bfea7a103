#pragma once
// "Show what can be tapped": while the option is on, a press held on a scene rings, for two
// seconds, everything that a tap would act on now in the shown scene.
#include <string>
#include <vector>

#include "fr/Clip.h"

namespace fr {

class simpleLevel;

class TapRings {
public:
    static constexpr double kHoldMs = 500;
    static constexpr double kShownMs = 2000;
    static constexpr const char* kName = "tap_rings";

    // Listens for a held press on the level's scenes; the option is read at each press.
    static void arm(simpleLevel& level);
    // Rings the shown scene's tappable parts over everything in the level, for kShownMs.
    static void show(simpleLevel& level);
    // The parts of the scene that a tap reaches now and that answer it, in drawing order:
    // shown, listening, not locked, and not covered where they lie.
    static std::vector<DisplayObject*> tappable(Clip& scene);
    // Puts away the rings on screen, if any: no hint picture shows them.
    static void clear(simpleLevel& level);
    // The paths, inside their scene, of the parts the rings on screen ring; none when no
    // rings are shown.
    static std::vector<std::string> ringed(const simpleLevel& level);
};

}  // namespace fr
