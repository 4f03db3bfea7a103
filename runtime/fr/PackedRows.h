#pragma once
// Rasters kept between frames as packed rows of 32-bit pixels: a run of one pixel is its
// count and the pixel, a stretch of different pixels its count with the top bit set and
// the pixels. Flat art with smooth gradients packs to a small part of its raster, and a
// transparent margin to next to nothing.
#include <cstddef>
#include <vector>

#include <SDL.h>

namespace fr {

// Appends one row of n pixels, packed.
void packRow(std::vector<Uint32>& out, const Uint32* px, int n);

// Reads the part `crop` of packed rows `rowWidth` pixels wide back a band at a time, each
// call going on where the last stopped: a texture is filled from a small band that stays
// warm, never from a copy of the whole raster.
class PackedRowReader {
public:
    PackedRowReader(const std::vector<Uint32>& packed, int rowWidth, const SDL_Rect& crop);
    // The crop's next `count` rows (fewer at its end) into rows `pitch` bytes apart; a row
    // the packing lacks comes out transparent. Returns the rows written.
    int read(int count, Uint8* to, int pitch);

private:
    const std::vector<Uint32>& packed_;
    int rowWidth_;
    SDL_Rect crop_;
    std::size_t at_ = 0;  // the next packed word
    int row_ = 0;         // the next packed row
};

}  // namespace fr
