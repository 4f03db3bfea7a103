#include "fr/Canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <tuple>

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "fr/Art.h"
#include "fr/Files.h"
#include "fr/Fonts.h"
#include "fr/PackedRows.h"
#include "fr/Picture.h"
#include "fr/Raster.h"
#include "fr/Stage.h"
#include "fr/TextField.h"

namespace fr {
namespace {

void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
void mix(std::uint64_t& h, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    mix(h, bits);
}

// Pixels of room on either side of a text's box: ink rounded out at the display scale
// is never cut.
constexpr int kTextPad = 2;

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, int workers, std::size_t budgetBytes)
    : renderer_(nullptr), fixedBudget_(budgetBytes), workers_(workers) {
    // SDL's GL, GLES2 and software renderers all take this one first.
    textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    if (renderer) useRenderer(renderer);
}

void Canvas::useRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    // Rasters are handed over in the renderer's own format: making a texture is then a copy.
    Uint32 format = 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) {
        for (Uint32 i = 0; i < info.num_texture_formats && !format; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && SDL_BITSPERPIXEL(info.texture_formats[i]) == 32)
                format = info.texture_formats[i];
    }
    if (!format) format = SDL_PIXELFORMAT_RGBA32;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (format == textureFormat_) return;
    dropTextures();
    textureFormat_ = format;
}

Canvas::~Canvas() { dropTextures(); }

void Canvas::dropTextures() {
    workers_.dropQueued();
    while (!rasters_.empty()) dropRaster(rasters_.begin()->first);
    for (auto* cache : {&graphics_, &texts_, &pictures_}) {
        for (auto& [k, t] : *cache) SDL_DestroyTexture(t.texture);
        cache->clear();
    }
    held_ = 0;
}


std::uint64_t Canvas::signature(const DrawList& list) {
    std::uint64_t h = list.size();
    for (auto& item : list) {
        mix(h, std::uint64_t(item.graphic ? item.graphic->id : 0));
        mix(h, std::uint64_t(item.text ? item.text->serial() : 0));
        mix(h, std::uint64_t(item.picture ? item.picture->serial() : 0));
        if (item.text) mix(h, item.text->look());
        for (double v : {item.global.a, item.global.b, item.global.c, item.global.d, item.global.tx, item.global.ty, item.alpha})
            mix(h, v);
    }
    return h;
}

std::size_t Canvas::estimate(const Box& box) const {
    return std::size_t(std::ceil(box.w * sx_) + 1) * std::size_t(std::ceil(box.h * sy_) + 1) * 4;
}

// The part of a graphic to rasterise, in its clip's units: all of it, unless it is larger
// than the stage, when only what the stage shows of it where it is now (art drawn far
// past the stage's edges would otherwise take three screens of pixels).
Box Canvas::rasterBox(const Graphic& g, const Matrix& global) const {
    Box box = g.bounds;
    if (box.w * box.h > 1.2 * Stage::kWidth * Stage::kHeight) {
        Box seen = global.inverse().boundsOf({-8, -8, Stage::kWidth + 16, Stage::kHeight + 16});
        double l = std::max(box.x, seen.x), t = std::max(box.y, seen.y);
        double r = std::min(box.x + box.w, seen.x + seen.w), b = std::min(box.y + box.h, seen.y + seen.h);
        box = {l, t, std::max(r - l, 1.0), std::max(b - t, 1.0)};
    }
    Point origin = {std::floor(box.x * sx_ + 1e-6) / sx_, std::floor(box.y * sy_ + 1e-6) / sy_};
    return {origin.x, origin.y, box.x + box.w - origin.x, box.y + box.h - origin.y};
}

Canvas::Raster& Canvas::ask(const Graphic& g, const Matrix& global, bool urgent) {
    auto [it, made] = rasters_.try_emplace(g.id);
    Raster& r = it->second;
    if (!made) return r;
    r.box = rasterBox(g, global);
    r.bytes = estimate(r.box);
    readyBytes_ += r.bytes;
    // A screen waiting for a raster has it made on every thread at once, a part of its
    // rows each. Each job works on its own copy, which shares the art's text: the art it
    // was made from may go while it waits.
    const int tileRows = (rasterHeight(r.box, sy_) + kRasterTileRows - 1) / kRasterTileRows;
    const int parts = urgent ? std::clamp(std::min(workers_.threads(), tileRows), 1, tileRows) : 1;
    const int step = (tileRows + parts - 1) / parts * kRasterTileRows;
    r.parts.assign(std::size_t(parts), RowPacker(textureFormat_));
    for (int k = 0; k < parts; ++k)
        r.jobs.push_back(workers_.add(
            [&packer = r.parts[std::size_t(k)], g, box = r.box, sx = sx_, sy = sy_, format = textureFormat_,
             rows = RasterRows{k * step, (k + 1) * step}] {
                rasteriseBands(
                    g, box, sx, sy, format,
                    [&](const Uint32* px, int pitch, int w, int h, int y, int n) { packer.band(px, pitch, w, h, y, n); },
                    false, rows);
            },
            urgent));
    return r;
}

bool Canvas::made(const Raster& r) {
    return std::all_of(r.jobs.begin(), r.jobs.end(), [](const auto& job) { return job->done(); });
}

void Canvas::finish(Raster& r) {
    for (auto& job : r.jobs) job->finish();
    join(r);
}

// The parts' rows, in order, as one packed raster.
void Canvas::join(Raster& r) {
    if (r.jobs.empty()) return;
    for (std::size_t k = 1; k < r.parts.size(); ++k) r.parts[0].append(std::move(r.parts[k]));
    if (!r.parts.empty()) r.parts[0].finish(r.packed, r.rowWidth, r.offset, r.w, r.h, r.opaque);
    r.parts.clear();
    r.jobs.clear();
}

void Canvas::dropRaster(std::uint64_t id) {
    auto it = rasters_.find(id);
    if (it == rasters_.end()) return;
    for (auto& job : it->second.jobs) job->cancel();
    readyBytes_ -= it->second.bytes;
    rasters_.erase(it);
}

// A made raster's true size in place of the estimate.
void Canvas::measure(Raster& r) {
    if (r.measured || !made(r)) return;
    join(r);
    r.measured = true;
    readyBytes_ -= r.bytes;
    r.bytes = r.packed.size() * sizeof(Uint32);
    readyBytes_ += r.bytes;
}

Canvas::Texture& Canvas::keep(std::unordered_map<std::uint64_t, Texture>& cache, std::uint64_t key, Texture t) {
    t.bytes = std::size_t(t.w) * std::size_t(t.h) * 4;
    held_ += t.bytes;
    auto& slot = cache[key];
    if (slot.texture) {
        held_ -= slot.bytes;
        SDL_DestroyTexture(slot.texture);
    }
    return slot = t;
}

Canvas::Texture* Canvas::graphic(const Graphic& g, const Matrix& global) {
    auto it = graphics_.find(g.id);
    if (it != graphics_.end() && covers(it->second.box, g, global)) return &it->second;
    if (auto r = rasters_.find(g.id); r != rasters_.end() && !covers(r->second.box, g, global)) dropRaster(g.id);
    Raster& r = ask(g, global, true);
    finish(r);
    measure(r);
    r.used = draws_;
    return &texture(g.id, r);
}

// A texture unpacked from the raster, which stays: a texture let go is made again from
// it in a few milliseconds.
Canvas::Texture& Canvas::texture(std::uint64_t id, const Raster& r) {
    ++made_;
    Texture t;
    t.box = r.box;
    t.wanted = r.wanted;
    if (r.w > 0) {
        t.w = r.w, t.h = r.h;
        t.offset = r.offset;
        t.opaque = r.opaque;
        PackedRowReader rows(r.packed, r.rowWidth, {r.offset.x, r.offset.y, r.w, r.h});
        if (software_) {
            // The software renderer's texture is a surface: unpacked into it, no copy.
            t.texture = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
            void* pixels = nullptr;
            int pitch = 0;
            if (t.texture && SDL_LockTexture(t.texture, nullptr, &pixels, &pitch) == 0) {
                rows.read(r.h, static_cast<Uint8*>(pixels), pitch);
                SDL_UnlockTexture(t.texture);
            }
        } else if ((t.texture = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, r.w, r.h))) {
            // A band of rows at a time through one small buffer that stays: no fresh pages
            // for a copy of the whole raster on the frame that shows it.
            const int pitch = r.w * 4;
            const int bandRows = std::clamp(int(kBandBytes / std::size_t(pitch)), 1, r.h);
            if (band_.size() < std::size_t(r.w) * std::size_t(bandRows)) band_.resize(std::size_t(r.w) * std::size_t(bandRows));
            for (int y = 0; y < r.h;) {
                const int n = rows.read(bandRows, reinterpret_cast<Uint8*>(band_.data()), pitch);
                const SDL_Rect part{0, y, r.w, n};
                SDL_UpdateTexture(t.texture, &part, band_.data(), pitch);
                y += n;
            }
        }
    }
    return keep(graphics_, id, t);
}

// Made ahead, held ahead, with no texture yet, and its texture fits the budget.
bool Canvas::textureAhead(std::uint64_t id, const Raster& r) const {
    return r.measured && r.wanted == draws_ && r.w > 0 && !graphics_.count(id) &&
           held_ + std::size_t(r.w) * std::size_t(r.h) * 4 <= textureBudget_;
}

bool Canvas::busy() const {
    for (auto& [id, r] : rasters_)
        if (!r.measured || textureAhead(id, r)) return true;
    return false;
}

void Canvas::prepare(const DrawList& ahead) {
    if (w_ == 0) return;
    lookAhead(ahead, false);
    evictRasters();
    // One texture of what is held ahead a turn: the frame that first shows a scene finds
    // its textures made, and a turn at rest stays short.
    if (!renderer_) return;
    for (auto& [id, r] : rasters_)
        if (textureAhead(id, r)) {
            texture(id, r).used = draws_;
            return;
        }
}

// Whether a raster of a part of a graphic still holds all the stage shows of it.
bool Canvas::covers(const Box& have, const Graphic& g, const Matrix& global) const {
    Box need = rasterBox(g, global);
    return need.x >= have.x - 1e-6 && need.y >= have.y - 1e-6 && need.x + need.w <= have.x + have.w + 1e-6 &&
           need.y + need.h <= have.y + have.h + 1e-6;
}

Canvas::Texture* Canvas::text(const TextField& field, double across, double down) {
    std::uint64_t look = field.look();
    // A turning text's scale wavers in its last digits: a hair off, its raster stays.
    auto near = [](double have, double want) { return std::abs(have - want) <= 1e-3 * want; };
    if (auto it = texts_.find(field.serial());
        it != texts_.end() && it->second.look == look && near(it->second.across, across) && near(it->second.down, down))
        return &it->second;
    // A text scaled to nothing shows nothing.
    if (across < 1e-3 || down < 1e-3) return nullptr;
    Texture t;
    t.look = look;
    t.across = across, t.down = down;
    // Laid out in stage units, drawn at the pixel sizes across and down that a unit of the
    // field takes on the display.
    TTF_Font* font = Fonts::at(field.format.size * across, field.format.size * down, field.format.bold);
    if (!font) return &keep(texts_, field.serial(), t);
    const auto& lines = field.layout();
    Box box = field.box();
    double boxW = box.w * across;
    int w = std::max(1, int(std::ceil(boxW)) + 2 * kTextPad), h = std::max(1, int(std::ceil(box.h * down)));
    SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 0, 0, 0, 0));
    SDL_Color c{Uint8(field.format.color >> 16), Uint8(field.format.color >> 8), Uint8(field.format.color), 255};
    double lineH = field.format.size * field.format.lineHeight * down;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].text.c_str(), c);
        SDL_Surface* ls = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        if (!ls) continue;
        double left = 0;
        if (field.format.align == TextStyle::Align::Centre) left = (boxW - ls->w) / 2;
        if (field.format.align == TextStyle::Align::Right) left = boxW - ls->w;
        int x = kTextPad + int(std::lround(left));
        int y = int(std::lround(double(i) * lineH));
        // Lines closer than the face is tall overlap: keep the stronger ink of the two,
        // so one line's descenders survive the next line's top.
        for (int row = 0; row < ls->h; ++row) {
            if (y + row < 0 || y + row >= h) continue;
            auto* src = static_cast<const Uint8*>(ls->pixels) + row * ls->pitch;
            auto* dst = static_cast<Uint8*>(all->pixels) + (y + row) * all->pitch;
            for (int col = 0; col < ls->w; ++col) {
                if (x + col < 0 || x + col >= w) continue;
                const Uint8* s = src + col * 4;
                Uint8* d = dst + (x + col) * 4;
                if (s[3] > d[3]) std::memcpy(d, s, 4);
            }
        }
        SDL_FreeSurface(ls);
    }
    t.w = w, t.h = h;
    t.texture = SDL_CreateTextureFromSurface(renderer_, all);
    SDL_FreeSurface(all);
    return &keep(texts_, field.serial(), t);
}

Canvas::Texture* Canvas::picture(const Picture& p) {
    auto it = pictures_.find(p.serial());
    if (it != pictures_.end()) return &it->second;
    Texture t;
    t.w = p.surface()->w, t.h = p.surface()->h;
    t.texture = SDL_CreateTextureFromSurface(renderer_, p.surface());
    t.smooth = true;
    return &keep(pictures_, p.serial(), t);
}

void Canvas::put(const Texture& t, const Matrix& k, double alpha, bool cover) {
    if (!t.texture) return;
    Uint8 a = Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    bool upright = k.axisAligned() && k.a > 0 && k.d > 0;
    // Art rastered upright and drawn turned is sampled smoothly, or its edges come out
    // stair-stepped; drawn upright it stays texel for pixel.
    SDL_SetTextureScaleMode(t.texture, t.smooth || !upright ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (upright) {
        SDL_SetTextureBlendMode(t.texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t.texture, a);
        SDL_FRect dst{float(k.tx), float(k.ty), float(t.w * k.a), float(t.h * k.d)};
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
        return;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // A turn, scale or mirror without skew is a turned copy: in the software renderer
    // that costs a fraction of two textured triangles.
    double sx = std::hypot(k.a, k.b), sy = std::hypot(k.c, k.d);
    if (std::abs(k.a * k.c + k.b * k.d) <= 1e-6 * sx * sy) {
        SDL_SetTextureAlphaMod(t.texture, a);
        Point centre = k.apply({t.w / 2.0, t.h / 2.0});
        float w = float(t.w * sx), h = float(t.h * sy);
        SDL_FRect dst{float(centre.x) - w / 2, float(centre.y) - h / 2, w, h};
        SDL_RendererFlip flip = k.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, std::atan2(k.b, k.a) * 180 / M_PI, nullptr, flip);
        return;
    }
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_Vertex v[4];
    const double corners[4][2] = {{0, 0}, {double(t.w), 0}, {0, double(t.h)}, {double(t.w), double(t.h)}};
    for (int i = 0; i < 4; ++i) {
        Point p = k.apply({corners[i][0], corners[i][1]});
        v[i].position = {float(p.x), float(p.y)};
        v[i].color = {255, 255, 255, a};
        v[i].tex_coord = {float(corners[i][0] / t.w), float(corners[i][1] / t.h)};
    }
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, t.texture, v, 4, indices, 6);
}

// The stage fills the renderer's viewport: the whole output, or the part of it clear of a
// phone's cutout and system bars.
void Canvas::fitOutput() {
    if (!renderer_) return;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    fitTo(viewport.w, viewport.h);
}

void Canvas::prepareFirst(const DrawList& list, int w, int h) {
    fitTo(w, h);
    for (auto& item : list)
        if (item.graphic) ask(*item.graphic, item.global, true);
}

void Canvas::fitTo(int w, int h) {
    if (w == w_ && h == h_) return;
    dropTextures();
    w_ = w, h_ = h;
    sx_ = w / Stage::kWidth, sy_ = h / Stage::kHeight;
    const std::size_t screen = std::size_t(w) * std::size_t(h) * 4;
    budget_ = fixedBudget_ ? fixedBudget_ : std::size_t(kBudgetScreens * double(screen));
    textureBudget_ = std::max(fixedBudget_ ? fixedBudget_ : std::size_t(kTextureScreens * double(screen)), screen);
}

bool Canvas::ready(const DrawList& list) {
    fitOutput();
    bool all = true;
    for (auto& item : list) {
        if (!item.graphic) continue;
        if (auto it = graphics_.find(item.graphic->id); it != graphics_.end() && covers(it->second.box, *item.graphic, item.global))
            continue;
        Raster& r = ask(*item.graphic, item.global, true);
        if (made(r)) continue;
        for (auto& job : r.jobs) workers_.hurry(job);
        all = false;
    }
    return all;
}

void Canvas::draw(const DrawList& list, const DrawList& ahead) {
    fitOutput();
    int w = w_, h = h_;
    ++draws_;
    // What this screen lacks is made on every thread at once; the screen waits for it.
    waitedFor_ = 0;
    made_ = 0;
    for (auto& item : list) {
        if (!item.graphic) continue;
        if (auto it = graphics_.find(item.graphic->id); it != graphics_.end() && covers(it->second.box, *item.graphic, item.global))
            continue;
        auto ready = rasters_.find(item.graphic->id);
        if (ready == rasters_.end() || !made(ready->second) || !covers(ready->second.box, *item.graphic, item.global))
            ++waitedFor_;
        ask(*item.graphic, item.global, true);
    }
    Matrix screen = Matrix::scale(sx_, sy_);
    Matrix unscale = Matrix::scale(1 / sx_, 1 / sy_);
    struct Placed {
        Texture* t;
        Matrix k;
        double alpha;
        bool cover;
    };
    std::vector<Placed> placed;
    placed.reserve(list.size());
    size_t first = 0;
    for (auto& item : list) {
        Texture* t = nullptr;
        Matrix k;
        if (item.graphic) {
            t = graphic(*item.graphic, item.global);
            k = screen * item.global * Matrix::translate(t->box.x, t->box.y) * unscale * Matrix::translate(t->offset.x, t->offset.y);
        } else if (item.text) {
            const Matrix& g = item.global;
            t = text(*item.text, sx_ * std::hypot(g.a, g.b), sy_ * std::hypot(g.c, g.d));
            if (!t) continue;
            Box b = item.text->box();
            k = screen * g * Matrix::translate(b.x, b.y) * Matrix::scale(1 / t->across, 1 / t->down) *
                Matrix::translate(-kTextPad, 0);
        } else if (item.picture) {
            t = picture(*item.picture);
            k = screen * item.global;
        }
        if (!t || !t->texture) continue;
        t->used = draws_;
        // Opaque texels over the whole output to within `slack` pixels on each side (and a
        // hair more for the rounding in the scale factors).
        const SDL_Rect& o = t->opaque;
        auto covers = [&](double slack) {
            slack += 1e-6;
            return item.graphic && o.w > 0 && item.alpha >= 1 && k.axisAligned() && k.a > 0 && k.d > 0 &&
                   k.tx + o.x * k.a <= slack && k.ty + o.y * k.d <= slack && k.tx + (o.x + o.w) * k.a >= w - slack &&
                   k.ty + (o.y + o.h) * k.d >= h - slack;
        };
        // What is beneath shows at most through half an edge pixel, so it is not drawn;
        // the graphic is copied without blending only when no edge texel of it is seen.
        if (covers(0.5)) first = placed.size();
        placed.push_back({t, k, item.alpha, covers(0)});
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (size_t i = first; i < placed.size(); ++i) put(*placed[i].t, placed[i].k, placed[i].alpha, placed[i].cover);
    drawn_ = int(placed.size() - first);
    skipped_ = int(first);
    lookAhead(list, true);
    lookAhead(ahead, false);
    evict();
}

void Canvas::lookAhead(const DrawList& ahead, bool shown) {
    // Hit masks are small and go with the art: every one is made ahead of its tap, those
    // of the screen shown first, those of hidden screens after their rasters. Until one
    // is made, the shapes answer.
    std::vector<const Graphic*> masks;
    for (auto& item : ahead) {
        if (!item.graphic) continue;
        const Graphic& g = *item.graphic;
        if (!g.maskReady() && masksAsked_.insert(g.id).second) masks.push_back(&g);
        if (auto it = graphics_.find(g.id); it != graphics_.end()) it->second.wanted = draws_;
        if (auto r = rasters_.find(g.id); r != rasters_.end()) {
            r->second.wanted = draws_;
            measure(r->second);
        } else if (graphics_.find(g.id) == graphics_.end() && readyBytes_ + estimate(rasterBox(g, item.global)) <= budget_) {
            ask(g, item.global, false).wanted = draws_;
        }
    }
    for (const Graphic* g : masks) workers_.add([mask = *g] { mask.makeMask(); }, shown);
}

void Canvas::evict() {
    // A picture's pixels go with it: one that was not drawn this time is dropped now.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.used == draws_) {
            ++it;
            continue;
        }
        held_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        it = pictures_.erase(it);
    }
    // Textures: the least recently shown go first, never what this draw shows; after a
    // release, all that this draw does not show.
    while (true) {
        std::unordered_map<std::uint64_t, Texture>* cache = nullptr;
        std::unordered_map<std::uint64_t, Texture>::iterator oldest;
        for (auto* c : {&graphics_, &texts_})
            for (auto it = c->begin(); it != c->end(); ++it) {
                if (it->second.used == draws_) continue;
                if (!cache || it->second.used < oldest->second.used) cache = c, oldest = it;
            }
        if (!cache || (!release_ && held_ <= textureBudget_)) break;
        held_ -= oldest->second.bytes;
        SDL_DestroyTexture(oldest->second.texture);
        cache->erase(oldest);
    }
    evictRasters();
    if (release_) {
        masksAsked_.clear();
#if defined(__GLIBC__)
        // What the level's art held goes back to the system, from every thread's heap.
        malloc_trim(0);
#endif
    }
    release_ = false;
}

// Packed rasters: after a release, all that this draw neither shows nor holds ahead; over
// the budget, those not held ahead go first, then the least recently shown.
void Canvas::evictRasters() {
    auto keep = [&](const Raster& r) { return r.used == draws_ || r.wanted == draws_; };
    std::vector<std::uint64_t> stale;
    if (release_)
        for (auto& [id, r] : rasters_)
            if (!keep(r)) stale.push_back(id);
    for (auto id : stale) dropRaster(id);
    while (readyBytes_ > budget_) {
        auto oldest = rasters_.end();
        auto rank = [&](const Raster& r) { return std::tuple{r.used == draws_, r.wanted == draws_, r.used}; };
        for (auto it = rasters_.begin(); it != rasters_.end(); ++it) {
            if (!it->second.measured || it->second.used == draws_) continue;
            if (oldest == rasters_.end() || rank(it->second) < rank(oldest->second)) oldest = it;
        }
        if (oldest == rasters_.end()) break;
        dropRaster(oldest->first);
    }
}

// The whole output, the filled part beside the stage too: the renderer reads only its
// viewport, which is widened for the read.
SDL_Surface* Canvas::read() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    SDL_RenderSetViewport(renderer_, &viewport);
    return s;
}

bool Canvas::shot(const std::filesystem::path& file, std::string* why) const {
    std::string reason = "the screen cannot be read";
    SDL_Surface* s = read();
    const bool ok = s && writePng(s, file, reason);
    if (s) SDL_FreeSurface(s);
    if (!ok && why) *why = reason;
    return ok;
}

}  // namespace fr
