/*
 * Paints rings into the bytes of an RGBA surface and shrinks such a surface to a framed picture. A
 * ring is three bands over one ellipse, each blended into what the earlier ones left. Pixel access
 * counts on four bytes a pixel, red first.
 */
#include "Marks.h"

#include <algorithm>
#include <cmath>

namespace fr::hints {
namespace {

Uint8* pixel(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; }

// One smoothed band of the ring: pixels whose distance from the ellipse, measured along
// the ray from its centre, lies within width / 2, blended with the colour at the given
// opacity.
void band(SDL_Surface* s, Point c, double rx, double ry, double width, std::uint32_t colour, double opacity) {
    const double reachX = rx + width / 2 + 1, reachY = ry + width / 2 + 1;
    // Clipping to the surface lets a ring hang over its edge without writes outside the pixels.
    const int x0 = std::max(0, int(std::floor(c.x - reachX))), x1 = std::min(s->w - 1, int(std::ceil(c.x + reachX)));
    const int y0 = std::max(0, int(std::floor(c.y - reachY))), y1 = std::min(s->h - 1, int(std::ceil(c.y + reachY)));
    const double rgb[3] = {double(colour >> 16 & 0xff), double(colour >> 8 & 0xff), double(colour & 0xff)};
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
            const double along = std::hypot(dx / rx, dy / ry), d = std::hypot(dx, dy);
            // d / along is the ellipse's radius on this pixel's ray: with rx 60 and ry 30, a pixel
            // 33 below the centre has along 1.1, radius 30 and off 3, so a band 9 wide covers it
            // fully and one 5 wide not at all. The exact centre has no ray and would divide 0 by
            // 0.
            const double off = along > 0 ? d - d / along : std::min(rx, ry);
            double a = std::clamp(width / 2 + 0.5 - std::abs(off), 0.0, 1.0) * opacity;
            if (a <= 0) continue;
            Uint8* p = pixel(s, x, y);
            for (int i = 0; i < 3; ++i) p[i] = Uint8(std::lround(p[i] * (1 - a) + rgb[i] * a));
        }
    }
}

}  // namespace

void drawRing(SDL_Surface* s, Point centre, double rx, double ry, std::uint32_t colour) {
    // Widest first: each narrower band covers the middle of the last and leaves its rim in sight.
    band(s, centre, rx, ry, 14, colour, 0.35);
    band(s, centre, rx, ry, 9, 0x2e2118, 0.9);
    band(s, centre, rx, ry, 5, colour, 1);
}

SDL_Surface* hintPicture(const SDL_Surface* in) {
    const int w = in->w / 2, h = in->h / 2;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    auto src = [in](int x, int y) { return static_cast<const Uint8*>(in->pixels) + y * in->pitch + x * 4; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint8* p = pixel(out, x, y);
            bool edge = x < kFrameWidth || y < kFrameWidth || x >= w - kFrameWidth || y >= h - kFrameWidth;
            for (int i = 0; i < 4; ++i) {
                int sum = src(2 * x, 2 * y)[i] + src(2 * x + 1, 2 * y)[i] + src(2 * x, 2 * y + 1)[i] +
                          src(2 * x + 1, 2 * y + 1)[i];
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
                p[i] = Uint8((sum + 2) / 4);
            }
            if (edge) p[0] = 0x2e, p[1] = 0x21, p[2] = 0x18, p[3] = 0xff;
        }
    }
    return out;
}

}  // namespace fr::hints
