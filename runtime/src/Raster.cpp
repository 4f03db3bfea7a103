#include "fr/Raster.h"

#include <cmath>
#include <sstream>

#include <SDL_image.h>

namespace fr {

SDL_Surface* rasterise(const Graphic& g, double sx, double sy, bool forHit) {
    if (g.bounds.empty()) return nullptr;
    int w = std::max(1, int(std::ceil(g.bounds.w * sx)));
    int h = std::max(1, int(std::ceil(g.bounds.h * sy)));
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

bool Graphic::hit(Point p) const {
    if (!masked) {
        masked = true;
        if (SDL_Surface* s = rasterise(*this, 1, 1, true)) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (rgba) {
                maskW = rgba->w;
                maskH = rgba->h;
                mask.resize(size_t(maskW) * size_t(maskH));
                for (int y = 0; y < maskH; ++y) {
                    auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
                    for (int x = 0; x < maskW; ++x) mask[size_t(y) * size_t(maskW) + size_t(x)] = row[x * 4 + 3] > 0;
                }
                SDL_FreeSurface(rgba);
            }
        }
    }
    int x = int(std::floor(p.x - bounds.x)), y = int(std::floor(p.y - bounds.y));
    if (x < 0 || y < 0 || x >= maskW || y >= maskH) return false;
    return mask[size_t(y) * size_t(maskW) + size_t(x)] != 0;
}

}  // namespace fr
