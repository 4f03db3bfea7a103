#pragma once
// What the hint tool draws on a captured screen: the ring around the point about to be
// tapped, the ring around the selected item's slot, and the hint picture made from it.
#include <cstdint>

#include <SDL.h>

#include "fr/Geometry.h"

namespace fr::hints {

// Colours of the rings: white says "tap here", gold "use the item in this slot".
constexpr std::uint32_t kTapRing = 0xffffff;
constexpr std::uint32_t kSlotRing = 0xf5c542;

// A ring (a circle, or an ellipse around a longer thing) on an RGBA32 surface, in its
// pixels: a soft halo, a dark edge so that it reads on light walls, and the ring
// itself, all smoothed.
// How far a ring's halo reaches beyond its line, and the hint picture's frame, in pixels
// of the screen and of the picture.
constexpr double kRingReach = 8;
constexpr int kFrameWidth = 2;

void drawRing(SDL_Surface* rgba, Point centre, double rx, double ry, std::uint32_t colour);

// The hint picture: the surface halved by averaging each 2 x 2 block, inside a thin dark
// frame. The caller frees it; null when SDL cannot make it.
SDL_Surface* hintPicture(const SDL_Surface* rgba);

}  // namespace fr::hints
