#include "fr/Fonts.h"

#include <vector>

#include "fr/Assets.h"

namespace fr {
namespace {
struct Face {
    std::vector<char> bytes;
    int index = 0;
    std::map<std::pair<int, bool>, TTF_Font*> sizes;
};
Face* face = nullptr;
}  // namespace

bool Fonts::open(const std::string& asset, int index) {
    close();
    auto bytes = Assets::read(asset);
    if (!bytes || bytes->empty()) return false;
    face = new Face;
    face->bytes.assign(bytes->begin(), bytes->end());
    face->index = index;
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
    TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, pixels, face->index);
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

}  // namespace fr
