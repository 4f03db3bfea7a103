#include "fr/Fonts.h"

#include <algorithm>
#include <vector>

#include "fr/Assets.h"

namespace fr {
namespace {
struct Face {
    std::vector<char> bytes;
    std::map<std::pair<int, bool>, TTF_Font*> sizes;
};
Face* face = nullptr;
}  // namespace

bool Fonts::open(const std::string& asset) {
    close();
    auto bytes = Assets::read(asset);
    if (!bytes || bytes->empty()) return false;
    face = new Face;
    face->bytes.assign(bytes->begin(), bytes->end());
    return true;
}

void Fonts::close() {
    if (!face) return;
    for (auto& [k, font] : face->sizes) TTF_CloseFont(font);
    delete face;
    face = nullptr;
}

TTF_Font* Fonts::at(int pixels, bool bold) {
    if (!face) return nullptr;
    pixels = std::max(pixels, 1);
    auto key = std::make_pair(pixels, bold);
    if (auto it = face->sizes.find(key); it != face->sizes.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(face->bytes.data(), int(face->bytes.size()));
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixels);
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    face->sizes[key] = font;
    return font;
}

int Fonts::measure(const std::string& text, int pixels, bool bold) {
    TTF_Font* font = at(pixels, bold);
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

}  // namespace fr

namespace fr {

int Fonts::height(int pixels) {
    TTF_Font* font = at(pixels, false);
    return font ? TTF_FontHeight(font) : pixels;
}

std::vector<char32_t> Fonts::lacks(const std::string& text) {
    std::vector<char32_t> missing;
    TTF_Font* font = at(16, false);
    if (!font) return missing;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += n;
        if (c == '\n' || TTF_GlyphIsProvided32(font, c)) continue;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

}  // namespace fr
