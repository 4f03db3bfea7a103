#pragma once
// Rasters kept between frames as packed rows of 32-bit pixels: a run of one pixel is its
// count and the pixel, a stretch of different pixels its count with the top bit set and
// the pixels. Flat art with smooth gradients packs to a small part of its raster, and a
// transparent margin to next to nothing.
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include <SDL.h>

namespace fr {

// Appends one row of n pixels, packed.
void packRow(std::vector<Uint32>& out, const Uint32* px, int n);

// Packs a raster as its bands come, and finds as it goes the box of its inked pixels (a
// run of shapes spread over a scene has a scene-sized box and is mostly empty) and the
// wholly opaque rectangle about its centre. A raster made in parts on several threads
// has a packer a part, joined in order of their rows.
class RowPacker {
public:
    explicit RowPacker(Uint32 format);
    // Rows y to y + rows of a raster w x h, `pitch` pixels apart.
    void band(const Uint32* pixels, int pitch, int w, int h, int y, int rows);
    // The rows after this packer's, packed by `next`.
    void append(RowPacker&& next);
    // The raster's pixels, its inked part and its opaque part; w 0 when nothing is inked
    // (a transparent hotspot drawn with the art).
    void finish(std::vector<Uint32>& packed, int& rowWidth, SDL_Point& offset, int& w, int& h, SDL_Rect& opaque);

private:
    void row(const Uint32* px, int y);

    Uint32 alpha_ = 0;
    int shift_ = 0;
    int w_ = 0;
    int x0_ = INT_MAX, y0_ = INT_MAX, x1_ = -1, y1_ = -1;
    std::vector<std::pair<int, int>> runs_;  // each row's opaque run about the centre column
    std::vector<Uint32> packed_;
};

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
