// A raster drawn tile by tile, each tile from the shapes that reach it, and handed over in
// bands of rows, has the pixels of the whole drawn at once: shapes deep in groups with their own transforms and strokes
// reach every tile they touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FixtureRuntime.h"
#include "fr/Raster.h"

namespace fr {
namespace {

// A room's wall in one unnamed group of many shapes, as the rooms are drawn: plain
// shapes, a moved and turned group inside it, a stroke set on a group and drawn by the
// lines in it, a gradient from the file's defs, and rectangles over the rest: plain, see-
// through and rounded.
const char* kRoom = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540">
<defs><linearGradient id="sky"><stop offset="0" stop-color="#3050a0"/><stop offset="1" stop-color="#a0c0f0"/></linearGradient></defs>
<g>
  <rect x="-10" y="-10" width="980" height="300" fill="#d9c3a0"/>
  <rect x="40" y="30" width="300" height="160" fill="url(#sky)"/>
  <g transform="translate(600 80) rotate(30)">
    <rect x="0" y="0" width="180" height="90" fill="#804020"/>
    <circle cx="90" cy="45" r="30" fill="#f0e0a0" opacity="0.6"/>
  </g>
  <g stroke="#2e2118" stroke-width="9">
    <line x1="0" y1="294" x2="960" y2="294"/>
    <line x1="499" y1="0" x2="499" y2="540"/>
    <line x1="100" y1="520" x2="860" y2="380"/>
  </g>
  <g fill="#6e4529"><rect x="700" y="400" width="200" height="100"/><ellipse cx="200" cy="440" rx="120" ry="60"/></g>
  <rect x="560" y="60" width="300" height="230" fill="#a08060"/>
  <g opacity="0.5"><rect x="0" y="-10" width="520" height="560" fill="#204060"/></g>
  <rect x="600" y="300" width="330" height="250" rx="60" fill="#506030"/>
</g>
</svg>)svg";

TEST(Raster, TilesDrawWhatTheWholeDrawsAtAPhonesScale) {
    test::FixtureRuntime rt;
    std::vector<ArtFault> faults;
    auto room = ArtLibrary::parse("room.svg", kRoom, faults);
    ASSERT_TRUE(room && faults.empty());
    ASSERT_EQ(room->graphics.size(), 1u);
    const Graphic& g = room->graphics[0];
    const double scale = 2400.0 / 960;
    SDL_Surface* whole = rasterise(g, scale, scale);
    ASSERT_TRUE(whole);
    // The bands, each laid where it says, cover every row once.
    SDL_Surface* tiles = SDL_CreateRGBSurfaceWithFormat(0, whole->w, whole->h, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<int> rows(size_t(whole->h), 0);
    ASSERT_TRUE(rasteriseBands(g, g.bounds, scale, scale, SDL_PIXELFORMAT_RGBA32, [&](const Uint32* px, int pitch, int w, int h, int y, int n) {
        ASSERT_EQ(h, tiles->h);
        ASSERT_EQ(w, tiles->w);
        ASSERT_LE(y + n, tiles->h);
        for (int r = 0; r < n; ++r) {
            ++rows[size_t(y + r)];
            std::memcpy(static_cast<Uint8*>(tiles->pixels) + (y + r) * tiles->pitch, px + size_t(r) * size_t(pitch), size_t(w) * 4);
        }
    }));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), whole->h);
    ASSERT_GT(whole->w, 512) << "the raster spans several tiles across";
    SDL_Surface* a = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGBA32, 0);
    int off = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            auto* q = static_cast<const Uint8*>(tiles->pixels) + y * tiles->pitch + x * 4;
            // Tiles meet a hair off the pixel grid: an edge may differ by a step.
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(p[c]) - int(q[c])) > 24) {
                    ++off;
                    break;
                }
        }
    EXPECT_LT(off, a->w * a->h / 2000) << "pixels that differ between the tiles and the whole";
    SDL_FreeSurface(a);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(tiles);
}

}  // namespace
}  // namespace fr
