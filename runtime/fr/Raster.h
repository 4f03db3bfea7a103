#pragma once
// Rasterising the art's static graphics through SDL2_image's SVG support.
#include <climits>
#include <functional>

#include <SDL.h>

#include "fr/Art.h"

namespace fr {

// The part `box` (in the clip's units) of the graphic at sx, sy pixels per design unit, as
// RGBA32; the caller owns the surface. Null when the box is empty or SVG loading fails.
SDL_Surface* rasterise(const Graphic& graphic, const Box& box, double sx, double sy, bool forHit = false);
// All of the graphic, over its bounds.
inline SDL_Surface* rasterise(const Graphic& graphic, double sx, double sy, bool forHit = false) {
    return rasterise(graphic, graphic.bounds, sx, sy, forHit);
}

// The same, in the pixel format given, drawn tile by tile from the shapes that reach each
// tile (a small shape costs its own tile, not the whole raster) and handed over a band of
// rows at a time: the raster's maker holds one band, never the whole. A band of a raster
// w x h is `rows` rows from row `y`, `pitch` pixels apart. False when nothing is drawn.
using Band = std::function<void(const Uint32* pixels, int pitch, int w, int h, int y, int rows)>;
constexpr int kRasterTileRows = 256;
// A part of the rows, for a raster made on several threads at once: from row `from` (a
// multiple of kRasterTileRows) up to row `to`; every part comes out as it would in the whole.
struct RasterRows {
    int from = 0, to = INT_MAX;
};
bool rasteriseBands(const Graphic& graphic, const Box& box, double sx, double sy, Uint32 format, const Band& band,
                    bool forHit = false, RasterRows rows = {});
// The height in pixels of the raster of `box` at sy pixels per unit.
int rasterHeight(const Box& box, double sy);

}  // namespace fr
