#pragma once
// Rasterising the art's static graphics through SDL2_image's SVG support.
#include <SDL.h>

#include "fr/Art.h"

namespace fr {

// The graphic drawn over its bounds at sx, sy pixels per design unit; the caller owns
// the surface. Null when the box is empty or SVG loading fails.
SDL_Surface* rasterise(const Graphic& graphic, double sx, double sy, bool forHit = false);

}  // namespace fr
