#include "fr/Raster.h"

#include <cmath>
#include <sstream>

#include <SDL_image.h>

namespace fr {

namespace {
// A raster no screen needs: bad art would otherwise ask for gigabytes.
constexpr double kMostPixels = 8192.0 * 8192.0;
constexpr double kWidest = 16384;
// Hit masks are kept for the life of the art: a few megabytes at most each.
constexpr double kMaskSide = 2048;
}  // namespace

SDL_Surface* rasterise(const Graphic& g, double sx, double sy, bool forHit) {
    if (g.bounds.empty()) return nullptr;
    const double fw = std::ceil(g.bounds.w * sx), fh = std::ceil(g.bounds.h * sy);
    if (!(fw <= kWidest && fh <= kWidest && fw * fh <= kMostPixels)) return nullptr;
    int w = std::max(1, int(fw));
    int h = std::max(1, int(fh));
    std::ostringstream doc;
    doc.precision(10);
    doc << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\""
        << g.bounds.x << ' ' << g.bounds.y << ' ' << w / sx << ' ' << h / sy
        << "\" preserveAspectRatio=\"none\">" << g.defs << (forHit ? g.hitSvg : g.svg) << "</svg>";
    std::string text = doc.str();
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

namespace {
// One pixel per design unit, or coarser for a drawing too large for that.
double maskScale(const Box& bounds) { return std::min(1.0, (kMaskSide - 1) / std::max(bounds.w, bounds.h)); }
}  // namespace

void Graphic::makeMask() const {
    std::call_once(mask->made, [this] {
        const double scale = maskScale(bounds);
        SDL_Surface* s = rasterise(*this, scale, scale, true);
        if (!s) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return;
        mask->w = rgba->w;
        mask->h = rgba->h;
        // A bit a point: the masks of every scene visited stay with the art.
        mask->bits.assign((size_t(mask->w) * size_t(mask->h) + 7) / 8, 0);
        for (int y = 0; y < mask->h; ++y) {
            auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < mask->w; ++x) {
                const size_t at = size_t(y) * size_t(mask->w) + size_t(x);
                if (row[x * 4 + 3] > 0) mask->bits[at / 8] |= Uint8(1u << (at % 8));
            }
        }
        SDL_FreeSurface(rgba);
    });
}

bool Graphic::hit(Point p) const {
    makeMask();
    const double scale = maskScale(bounds);
    const double mx = std::floor((p.x - bounds.x) * scale), my = std::floor((p.y - bounds.y) * scale);
    if (!(mx >= 0 && my >= 0 && mx < mask->w && my < mask->h)) return false;
    const size_t at = size_t(my) * size_t(mask->w) + size_t(mx);
    return (mask->bits[at / 8] >> (at % 8) & 1) != 0;
}

}  // namespace fr
