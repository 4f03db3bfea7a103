#pragma once
// The part of the screen the stage is drawn in: the whole output less the insets of a
// phone's display cutout and system bars. The stage keeps its exact fit inside it, so
// nothing the player taps lies under a cutout; the rest of the screen is filled.
#include <optional>
#include <string>

#include <SDL.h>

#include "fr/Geometry.h"

namespace fr {

// Pixels taken from each edge of the output.
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};

// "LEFT,TOP,RIGHT,BOTTOM" in whole pixels, none negative; nothing when malformed.
std::optional<Insets> parseInsets(const std::string& text);

// What the insets leave of an output of w x h pixels: at least one pixel each way, however
// large the insets (an inset that takes more than the output has is cut to what it has).
SDL_Rect safeRect(const Insets& insets, int w, int h);

// The stage point under the output pixel (px, py), for a stage fitted exactly to `safe`.
// Outside the safe rectangle it is off the stage, where nothing takes a tap.
Point stagePoint(const SDL_Rect& safe, double px, double py);

}  // namespace fr
