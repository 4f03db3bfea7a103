/*
 * Turns a 32-bit picture into an 8-bit one in three passes. The first counts how many pixels each
 * distinct colour has, the second cuts those colours into at most 256 boxes and averages each box
 * into a palette entry, and the third gives each pixel the index of its nearest entry. Alpha is
 * not read, and the palette entries are opaque.
 */
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fr::hints {
namespace {

struct Colour {
    std::array<int, 3> rgb;
    long count;
};

using Box = std::vector<Colour>;

// The channel along which the box spreads widest, and how wide.
std::pair<int, int> widest(const Box& box) {
    // Starting at -1 lets a box of one colour still report channel 0 with spread 0. The box must
    // not be empty, since both iterators are dereferenced.
    std::pair<int, int> best{0, -1};
    for (int c = 0; c < 3; ++c) {
        auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [c](auto& a, auto& b) { return a.rgb[c] < b.rgb[c]; });
        if (hi->rgb[c] - lo->rgb[c] > best.second) best = {c, hi->rgb[c] - lo->rgb[c]};
    }
    return best;
}

long weight(const Box& box) {
    long n = 0;
    for (auto& c : box) n += c.count;
    return n;
}

// Splits the box that holds the most pixels times its spread, at its pixels' median,
// until there are as many boxes as colours allowed.
std::vector<Box> medianCut(Box all, size_t boxes) {
    std::vector<Box> out{std::move(all)};
    while (out.size() < boxes) {
        long bestScore = 0;
        size_t pick = out.size();
        for (size_t i = 0; i < out.size(); ++i) {
            if (out[i].size() < 2) continue;
            // 100 pixels with spread 9 score 1000 and go before 300 pixels with spread 2, which
            // score 900.
            long score = weight(out[i]) * (widest(out[i]).second + 1);
            if (score > bestScore) bestScore = score, pick = i;
        }
        // No box has two colours left to part, so each colour of the picture already has a box of
        // its own.
        if (pick == out.size()) break;
        Box& box = out[pick];
        int channel = widest(box).first;
        std::sort(box.begin(), box.end(), [channel](auto& a, auto& b) { return a.rgb[channel] < b.rgb[channel]; });
        const long half = weight(box) / 2;
        long seen = 0;
        size_t cut = 1;
        // cut stays between 1 and size - 1, so neither half is empty. With counts 5, 1, 1, 1 half
        // is 4, and the cut falls after the first colour.
        for (; cut < box.size() - 1; ++cut) {
            seen += box[cut - 1].count;
            if (seen >= half) break;
        }
        Box upper(box.begin() + long(cut), box.end());
        box.resize(cut);
        // This comes last because growing out may move its boxes and leave the reference box
        // dangling.
        out.push_back(std::move(upper));
    }
    return out;
}

}  // namespace

SDL_Surface* withPalette(const SDL_Surface* in) {
    auto rgbAt = [in](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(in->pixels) + y * in->pitch + x * 4;
        return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    };
    std::unordered_map<std::uint32_t, long> counts;
    for (int y = 0; y < in->h; ++y)
        for (int x = 0; x < in->w; ++x) ++counts[rgbAt(x, y)];
    Box all;
    for (auto [rgb, n] : counts) all.push_back({{int(rgb >> 16), int(rgb >> 8 & 0xff), int(rgb & 0xff)}, n});

    std::vector<SDL_Color> palette;
    for (auto& box : medianCut(std::move(all), 256)) {
        double sum[3] = {0, 0, 0};
        long n = weight(box);
        for (auto& c : box)
            for (int i = 0; i < 3; ++i) sum[i] += double(c.rgb[i]) * double(c.count);
        palette.push_back({Uint8(sum[0] / double(n) + 0.5), Uint8(sum[1] / double(n) + 0.5), Uint8(sum[2] / double(n) + 0.5), 255});
    }

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, in->w, in->h, 8, SDL_PIXELFORMAT_INDEX8);
    if (!out) return nullptr;
    SDL_SetPaletteColors(out->format->palette, palette.data(), 0, int(palette.size()));
    // Remembers the answer for each distinct colour, so the search through the palette runs once
    // per colour and not once per pixel.
    std::unordered_map<std::uint32_t, Uint8> nearest;
    for (int y = 0; y < in->h; ++y) {
        Uint8* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < in->w; ++x) {
            std::uint32_t rgb = rgbAt(x, y);
            auto found = nearest.find(rgb);
            if (found == nearest.end()) {
                const int r = int(rgb >> 16), g = int(rgb >> 8 & 0xff), b = int(rgb & 0xff);
                int best = 0;
                long bestDistance = -1;
                for (size_t i = 0; i < palette.size(); ++i) {
                    long dr = r - palette[i].r, dg = g - palette[i].g, db = b - palette[i].b;
                    // Squared distance with green weighted most: being 10 off costs 400 in green,
                    // 300 in red and 200 in blue. Ties keep the lower index.
                    long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = int(i);
                }
                found = nearest.emplace(rgb, Uint8(best)).first;
            }
            row[x] = found->second;
        }
    }
    return out;
}

}  // namespace fr::hints
