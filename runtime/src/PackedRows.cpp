/*
 * Compresses rows of 32-bit pixels into runs and expands them again, cropped, a few rows at a
 * time. RowPacker takes bands from the top down, noting the box of drawn pixels and each row's
 * opaque run; append() joins the rows that follow, and finish() hands over the words and the
 * measurements. PackedRowReader then walks the words once, in order, since rows vary in length and
 * have no index.
 */
#include "fr/PackedRows.h"

#include <algorithm>
#include <cstring>

namespace fr {
namespace {
// Set in a head word when that many separate pixels follow; clear when a single pixel follows, to
// be repeated.
constexpr Uint32 kLiteral = 0x80000000u;
// Alpha that counts as opaque.
constexpr Uint32 kOpaque = 250;
}  // namespace

// A A A A B C becomes 4, A, kLiteral | 2, B, C.
void packRow(std::vector<Uint32>& out, const Uint32* px, int n) {
    int i = 0;
    while (i < n) {
        int j = i + 1;
        while (j < n && px[j] == px[i]) ++j;
        // A run costs two words, so a pair gains nothing over two literal pixels and could cost
        // another head.
        if (j - i >= 3) {
            out.push_back(Uint32(j - i));
            out.push_back(px[i]);
            i = j;
            continue;
        }
        // Stops where three equal pixels begin. That cannot be at i itself, so the literal holds
        // at least one pixel.
        int k = i;
        while (k < n && !(k + 2 < n && px[k] == px[k + 1] && px[k] == px[k + 2])) ++k;
        out.push_back(kLiteral | Uint32(k - i));
        out.insert(out.end(), px + i, px + k);
        i = k;
    }
}

RowPacker::RowPacker(Uint32 format) {
    int bpp = 0;
    Uint32 r, g, b;
    SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &alpha_);
    while (alpha_ && !(alpha_ >> shift_ & 1)) ++shift_;
}

// The pitch counts pixels here, while PackedRowReader::read() takes it in bytes.
void RowPacker::band(const Uint32* pixels, int pitch, int w, int h, int y, int rows) {
    w_ = w;
    if (runs_.empty()) runs_.reserve(std::size_t(h - y));
    for (int k = 0; k < rows; ++k) row(pixels + std::size_t(k) * std::size_t(pitch), y + k);
}

// next must hold the rows directly below these, because finish() uses a run's index as its row
// number. The swaps release next's memory at once, which clear() would not.
void RowPacker::append(RowPacker&& next) {
    if (next.w_) w_ = next.w_;
    x0_ = std::min(x0_, next.x0_), y0_ = std::min(y0_, next.y0_);
    x1_ = std::max(x1_, next.x1_), y1_ = std::max(y1_, next.y1_);
    runs_.insert(runs_.end(), next.runs_.begin(), next.runs_.end());
    packed_.insert(packed_.end(), next.packed_.begin(), next.packed_.end());
    std::vector<std::pair<int, int>>().swap(next.runs_);
    std::vector<Uint32>().swap(next.packed_);
}

void RowPacker::finish(std::vector<Uint32>& packed, int& rowWidth, SDL_Point& offset, int& w, int& h, SDL_Rect& opaque) {
    packed_.shrink_to_fit();
    packed = std::move(packed_);
    rowWidth = w_;
    // No pixel was drawn: offset and opaque keep what the caller had in them.
    if (x1_ < 0) {
        w = h = 0;
        return;
    }
    offset = {x0_, y0_};
    w = x1_ - x0_ + 1, h = y1_ - y0_ + 1;
    // The centre row's opaque run, as far up and down as every row's run holds it.
    const int cy = int(runs_.size()) / 2;
    opaque = {};
    // Plain names, not a structured binding: clang 14 cannot capture one in the lambda.
    const std::pair<int, int> run = runs_.empty() ? std::pair{0, -1} : runs_[std::size_t(cy)];
    const int a = run.first, b = run.second;
    if (b < a) return;
    int top = cy, bottom = cy;
    auto holds = [&](int y) { return runs_[std::size_t(y)].first <= a && runs_[std::size_t(y)].second >= b; };
    while (top > 0 && holds(top - 1)) --top;
    while (bottom + 1 < int(runs_.size()) && holds(bottom + 1)) ++bottom;
    // Counted from the drawn box: with the box at 10,4, a run from 12 to 40 over rows 6 to 20
    // gives 2, 2, 29, 15.
    opaque = {a - x0_, top - y0_, b - a + 1, bottom - top + 1};
}

void RowPacker::row(const Uint32* px, int y) {
    const int w = w_;
    int first = 0;
    while (first < w && !(px[first] & alpha_)) ++first;
    if (first < w) {
        int last = w - 1;
        while (!(px[last] & alpha_)) --last;
        x0_ = std::min(x0_, first), x1_ = std::max(x1_, last);
        y0_ = std::min(y0_, y), y1_ = y;
    }
    // Tiles meet a hair off the pixel grid: an edge a shape covers may come out a step
    // short of opaque, and still hides what is beneath.
    auto opaque = [&](int x) { return ((px[x] & alpha_) >> shift_) >= kOpaque; };
    // An empty run, its end before its start: 50 to 49 for a width of 100. Only a run through the
    // middle column is kept, so an empty one fails holds() against any other.
    int a = w / 2, b = w / 2 - 1;
    if (opaque(w / 2)) {
        b = a;
        while (a > 0 && opaque(a - 1)) --a;
        while (b + 1 < w && opaque(b + 1)) ++b;
    }
    runs_.push_back({a, b});
    // Rows are packed one by one, so no run crosses into the next; the reader finds row ends by
    // counting pixels up to the row width.
    packRow(packed_, px, w);
}

PackedRowReader::PackedRowReader(const std::vector<Uint32>& packed, int rowWidth, const SDL_Rect& crop)
    : packed_(packed), rowWidth_(rowWidth), crop_(crop) {}

int PackedRowReader::read(int count, Uint8* to, int pitch) {
    // With a crop of 10 rows from row 4, asking for 8 at a time gives 8, then 2, then 0.
    const int first = std::max(row_, crop_.y), end = std::min(first + count, crop_.y + crop_.h);
    const int left = crop_.x, right = crop_.x + crop_.w;
    for (; row_ < end; ++row_) {
        // Rows above the crop get no target but are still walked, to move at_ past their words.
        Uint32* row = row_ >= first ? reinterpret_cast<Uint32*>(to + std::size_t(row_ - first) * std::size_t(pitch)) : nullptr;
        if (at_ >= packed_.size()) {
            if (row) std::memset(row, 0, std::size_t(crop_.w) * 4);
            continue;
        }
        for (int x = 0; x < rowWidth_ && at_ < packed_.size();) {
            const Uint32 head = packed_[at_++];
            const int n = int(head & ~kLiteral);
            // The part of the run inside the crop: 10 pixels from x = 0 against columns 4 to 8
            // leave 4 to 8. at_ still moves past the whole run.
            const int a = std::max(x, left), b = std::min(x + n, right);
            if (head & kLiteral) {
                if (row && a < b) std::memcpy(row + (a - left), &packed_[at_ + std::size_t(a - x)], std::size_t(b - a) * 4);
                at_ += std::size_t(n);
            } else {
                const Uint32 pixel = packed_[at_++];
                if (row)
                    for (int k = a; k < b; ++k) row[k - left] = pixel;
            }
            x += n;
        }
    }
    return std::max(end - first, 0);
}

}  // namespace fr
