#include "fr/Picture.h"

#include <SDL_image.h>

#include <cstdint>

#include "fr/Assets.h"
#include "fr/Files.h"
#include "fr/Log.h"

namespace fr {
namespace {

// Hint pictures are 480 x 270; a side above this is no hint picture, and decoding it
// would take its width times its height times four bytes first.
constexpr std::uint32_t kWidestSide = 2048;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Why the bytes are no PNG the game would decode, read from its header alone.
std::string refusedHeader(const std::string& bytes) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, signature.size(), signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return "it is no PNG";
    const std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > kWidestSide || h > kWidestSide)
        return "it is " + std::to_string(w) + " x " + std::to_string(h) + ", more than " + std::to_string(kWidestSide) +
               " on a side";
    return "";
}

}  // namespace

Picture::Picture(const std::string& name) {
    const std::string asset = "hints/" + name;
    std::string why;
    const auto bytes = Assets::read(asset, sizeLimit::kPicture, &why);
    if (!bytes) {
        logError("the hint picture " + (why == "missing" ? asset + " is missing" : why));
        return;
    }
    if (why = refusedHeader(*bytes); !why.empty()) {
        logError("the hint picture " + asset + " is refused: " + why);
        return;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    surface_ = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!surface_) logError("the hint picture " + asset + " is damaged: " + IMG_GetError());
}

Picture::~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
}

bool Picture::hitsShape(Point stage, const Matrix& global, bool) const {
    return Box{0, 0, width(), height()}.contains(global.inverse().apply(stage));
}

void Picture::collect(DrawList& out, const Matrix& global, double a) const {
    if (surface_ && a * alpha > 0) out.push_back({nullptr, nullptr, this, global, a * alpha});
}

Box Picture::bounds(const Matrix& global) const { return global.boundsOf(Box{0, 0, width(), height()}); }

}  // namespace fr
