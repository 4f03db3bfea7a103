#include "fr/Raster.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <SDL_image.h>

#include "fr/Stage.h"

namespace fr {

namespace {
// A raster no screen needs: bad art would otherwise ask for gigabytes.
constexpr double kMostPixels = 8192.0 * 8192.0;
constexpr double kWidest = 16384;
// A mask covers what a stage can show of its graphic, and a screen's width around it:
// anything farther out is answered by the shapes.
constexpr Box kMaskReach = {-Stage::kWidth, -Stage::kHeight, 3 * Stage::kWidth, 3 * Stage::kHeight};
// A fingertip is tens of units wide: a big graphic gets a point every two units, a
// small one (an icon, a button) one a unit.
constexpr double kFingerUnits = 2;
constexpr double kFineSide = 512;
// The side of a raster's tiles in pixels: the rasteriser walks every row of its whole
// raster for each shape, so a shape is drawn in the tiles it reaches alone.
constexpr int kTile = kRasterTileRows;

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

Box intersect(const Box& a, const Box& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
    return r > l && bt > t ? Box{l, t, r - l, bt - t} : Box{};
}

// Whether `outer` holds `inner` with a margin of mx, my all round.
bool holds(const Box& outer, const Box& inner, double mx, double my) {
    return !outer.empty() && outer.x <= inner.x - mx && outer.y <= inner.y - my && outer.x + outer.w >= inner.x + inner.w + mx &&
           outer.y + outer.h >= inner.y + inner.h + my;
}

// Replaces the value of every attribute named `name` (as serialised: ` name="...."`).
void setEvery(std::string& text, const char* name, const char* value) {
    const std::string key = std::string(" ") + name + "=\"";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const size_t from = at + key.size(), to = text.find('"', from);
        if (to == std::string::npos) return;
        text.replace(from, to - from, value);
    }
}

// The text with every opacity 1: transparent fills still hit.
std::string hitText(std::string text) {
    for (const char* name : {"opacity", "fill-opacity", "stroke-opacity"}) setEvery(text, name, "1");
    // Opacities inside a style attribute, as a style writes them.
    for (const char* name : {"opacity:", "fill-opacity:", "stroke-opacity:"}) {
        const size_t len = std::strlen(name);
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            if (at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1]))) continue;
            size_t to = text.find_first_of(";\"", at + len);
            if (to == std::string::npos) break;
            text.replace(at + len, to - at - len, "1");
        }
    }
    return text;
}
}  // namespace

SDL_Surface* rasterise(const Graphic& g, const Box& box, double sx, double sy, bool forHit) {
    if (box.empty() || !g.svg) return nullptr;
    const double fw = std::ceil(box.w * sx), fh = std::ceil(box.h * sy);
    if (!(fw <= kWidest && fh <= kWidest && fw * fh <= kMostPixels)) return nullptr;
    int w = std::max(1, int(fw));
    int h = std::max(1, int(fh));
    const std::string hit = forHit ? g.hitSvg() : std::string();
    const std::string& body = forHit ? hit : *g.svg;
    std::string text;
    text.reserve(body.size() + (g.defs ? g.defs->size() : 0) + 200);
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
            "\" viewBox=\"" + number(box.x) + ' ' + number(box.y) + ' ' + number(w / sx) + ' ' + number(h / sy) +
            "\" preserveAspectRatio=\"none\">";
    if (g.defs) text += *g.defs;
    text += body;
    text += "</svg>";
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

int rasterHeight(const Box& box, double sy) { return std::max(1, int(std::ceil(box.h * sy))); }

bool rasteriseBands(const Graphic& g, const Box& box, double sx, double sy, Uint32 format, const Band& band, bool forHit,
                    RasterRows part) {
    if (box.empty() || !g.svg) return false;
    const double fw = std::ceil(box.w * sx), fh = std::ceil(box.h * sy);
    if (!(fw <= kWidest && fh <= kWidest && fw * fh <= kMostPixels)) return false;
    const int w = std::max(1, int(fw)), h = rasterHeight(box, sy);
    SDL_Surface* rows = SDL_CreateRGBSurfaceWithFormat(0, w, std::min(kTile, h), 32, format);
    if (!rows) return false;
    const std::string& text = *g.svg;
    std::string doc;
    for (int ty = std::max(part.from, 0) / kTile * kTile; ty < std::min(h, part.to); ty += kTile) {
        const int th = std::min(kTile, h - ty);
        std::memset(rows->pixels, 0, size_t(rows->pitch) * size_t(th));
        for (int tx = 0; tx < w; tx += kTile) {
            const int tw = std::min(kTile, w - tx);
            const Box tile = {box.x + tx / sx, box.y + ty / sy, tw / sx, th / sy};
            doc.clear();
            doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(tw) + "\" height=\"" +
                   std::to_string(th) + "\" viewBox=\"" + number(tile.x) + ' ' + number(tile.y) + ' ' + number(tile.w) +
                   ' ' + number(tile.h) + "\" preserveAspectRatio=\"none\">";
            if (g.defs) doc += *g.defs;
            const std::size_t body = doc.size();
            bool any = false;
            if (g.pieces) {
                // The shapes beneath the last that paints all of the tile (and a pixel round
                // it) opaque cannot show.
                const auto& pieces = *g.pieces;
                std::size_t first = pieces.size();
                while (first > 0 && !holds(pieces[first - 1].cover, tile, 1 / sx, 1 / sy)) --first;
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    const auto& piece = pieces[i];
                    if ((i + 1 < first && !piece.wrapper) || intersect(piece.bounds, tile).empty()) continue;
                    doc.append(text, piece.begin, piece.end - piece.begin);
                    any = true;
                }
            } else {
                doc += text;
                any = true;
            }
            if (!any) continue;
            if (forHit) doc.replace(body, std::string::npos, hitText(doc.substr(body)));
            doc += "</svg>";
            SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), int(doc.size()));
            SDL_Surface* part = IMG_LoadSizedSVG_RW(rw, tw, th);
            SDL_RWclose(rw);
            if (!part) continue;
            if (part->w == tw && part->h == th)
                SDL_ConvertPixels(tw, th, part->format->format, part->pixels, part->pitch, format,
                                  static_cast<Uint8*>(rows->pixels) + tx * 4, rows->pitch);
            SDL_FreeSurface(part);
        }
        band(static_cast<const Uint32*>(rows->pixels), rows->pitch / 4, w, h, ty, th);
    }
    SDL_FreeSurface(rows);
    return true;
}

std::string Graphic::hitSvg() const { return hitText(svg ? *svg : std::string()); }

void Graphic::makeMask() const {
    std::call_once(mask->made, [this] {
        Box box = intersect(bounds, kMaskReach);
        const double scale = std::max(box.w, box.h) <= kFineSide ? 1 : 1 / kFingerUnits;
        std::vector<std::uint8_t> bits;
        int mw = 0, mh = 0;
        // Drawn in bands from the shapes that reach each tile, as the rasters are.
        rasteriseBands(
            *this, box, scale, scale, SDL_PIXELFORMAT_RGBA32,
            [&](const Uint32* pixels, int pitch, int w, int h, int y, int rows) {
                if (bits.empty()) bits.assign((size_t(w) * size_t(h) + 7) / 8, 0), mw = w, mh = h;
                for (int r = 0; r < rows; ++r) {
                    const auto* row = reinterpret_cast<const Uint8*>(pixels + size_t(r) * size_t(pitch));
                    for (int x = 0; x < w; ++x) {
                        const size_t at = size_t(y + r) * size_t(w) + size_t(x);
                        if (row[x * 4 + 3]) bits[at / 8] |= Uint8(1u << (at % 8));
                    }
                }
            },
            true);
        if (!bits.empty()) {
            mask->bits = std::move(bits);
            mask->w = mw, mask->h = mh;
            mask->box = box;
            mask->scale = scale;
        }
        mask->ready.store(true, std::memory_order_release);
    });
}

bool Graphic::hit(Point p) const {
    // Within the mask's reach the mask answers, once made; beyond it, the shapes.
    if (maskReady() && (mask->box.contains(p) || kMaskReach.contains(p))) {
        const double mx = std::floor((p.x - mask->box.x) * mask->scale), my = std::floor((p.y - mask->box.y) * mask->scale);
        if (!(mx >= 0 && my >= 0 && mx < mask->w && my < mask->h)) return false;
        const size_t at = size_t(my) * size_t(mask->w) + size_t(mx);
        return (mask->bits[at / 8] >> (at % 8) & 1) != 0;
    }
    std::call_once(mask->outlined, [this] { mask->shape = std::make_unique<const HitShape>(svg ? *svg : std::string()); });
    return mask->shape->contains(p);
}

}  // namespace fr
