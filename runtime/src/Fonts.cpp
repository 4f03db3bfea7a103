/*
 * Keeps one font, read from an asset, and serves it at any size for drawing and measuring. The
 * font's bytes and the faces opened on them sit in one shared Face, which open() replaces and
 * close() frees; without it measure() gives 0, at() gives null and height() gives the size itself.
 * Measuring scales the results of a fixed face, while at() resizes a separate drawing face for
 * each weight, so neither disturbs the other.
 */
#include "fr/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "fr/Assets.h"
#include "fr/Files.h"
#include "fr/Log.h"

namespace fr {
namespace {

// Texts are measured on a face at this many pixels per em: with light hinting and
// subpixel positions widths grow in proportion to the size, so one face measures them all.
constexpr double kMeasureEm = 64;

// The faces go on reading from bytes after they are opened, so bytes must stay unchanged until all
// of them are closed.
struct Face {
    std::vector<char> bytes;
    TTF_Font* measuring[2] = {nullptr, nullptr};  // regular, bold
    TTF_Font* drawing[2] = {nullptr, nullptr};
    unsigned drawnDpi[2][2] = {{0, 0}, {0, 0}};  // across, down
};
Face* face = nullptr;

// Font sizes are set in points of 1/72 inch: one point at 72 x pixels per inch is
// `pixels` pixels, to 1/72 of a pixel.
unsigned dpiFor(double pixels) { return unsigned(std::lround(std::max(pixels, 1.0) * 72)); }

// The size is fixed at one point, so the dpi alone sets the pixels: 20 pixels ask for 1440 dpi,
// and 1440 / 72 is 20. The font owns its stream and frees it on closing.
TTF_Font* openFace(unsigned across, unsigned down, bool bold) {
    SDL_RWops* rw = SDL_RWFromConstMem(face->bytes.data(), int(face->bytes.size()));
    TTF_Font* font = TTF_OpenFontDPIRW(rw, 1, 1, across, down);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

TTF_Font* measuring(bool bold) {
    if (!face) return nullptr;
    TTF_Font*& f = face->measuring[bold];
    if (!f) f = openFace(dpiFor(kMeasureEm), dpiFor(kMeasureEm), bold);
    return f;
}

}  // namespace

bool Fonts::open(const std::string& asset, std::string* why) {
    // Closing first means that a failed open leaves no font at all, not the previous one.
    close();
    std::string reason;
    auto bytes = Assets::read(asset, sizeLimit::kFont, &reason);
    if (bytes && bytes->empty()) reason = "it is empty";
    if (!bytes || bytes->empty()) {
        if (why) *why = reason;
        return false;
    }
    face = new Face;
    face->bytes.assign(bytes->begin(), bytes->end());
    // A file that is no font would make every text vanish without a word.
    if (!measuring(false)) {
        if (why) *why = std::string("it is no font: ") + TTF_GetError();
        close();
        return false;
    }
    return true;
}

void Fonts::close() {
    if (!face) return;
    for (TTF_Font* font : {face->measuring[0], face->measuring[1], face->drawing[0], face->drawing[1]})
        if (font) TTF_CloseFont(font);
    delete face;
    face = nullptr;
}

// The face handed out is shared by later calls for the same weight: asking for another size
// resizes it, so finish drawing with it first.
TTF_Font* Fonts::at(double across, double down, bool bold) {
    if (!face) return nullptr;
    unsigned dx = dpiFor(across), dy = dpiFor(down);
    TTF_Font*& f = face->drawing[bold];
    unsigned* dpi = face->drawnDpi[bold];
    if (!f) {
        f = openFace(dx, dy, bold);
    } else if (dpi[0] != dx || dpi[1] != dy) {
        // Resizing discards the glyphs already rendered, hence the comparison with the last dpi.
        if (TTF_SetFontSizeDPI(f, 1, dx, dy) != 0) return nullptr;
    }
    if (!f) return nullptr;
    dpi[0] = dx, dpi[1] = dy;
    return f;
}

double Fonts::measure(const std::string& text, double size, bool bold) {
    TTF_Font* font = measuring(bold);
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // A text 320 pixels wide on the 64 pixel face is 320 * 16 / 64 = 80 wide at size 16.
    return w * size / kMeasureEm;
}

double Fonts::height(double size) {
    TTF_Font* font = measuring(false);
    return font ? TTF_FontHeight(font) * size / kMeasureEm : size;
}

std::vector<char32_t> Fonts::lacks(const std::string& text) {
    std::vector<char32_t> missing;
    TTF_Font* font = measuring(false);
    if (!font) return missing;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence, and 0x7F >> n masks its payload:
        // C3 A9 has n = 2, so 3 << 6 | 0x29 makes U+00E9.
        const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += n;
        if (c == '\n' || TTF_GlyphIsProvided32(font, c)) continue;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

void Fonts::reportLacking(const std::string& text) {
    static std::mutex guard;
    static std::set<char32_t> reported;
    for (char32_t c : lacks(text)) {
        {
            std::lock_guard<std::mutex> lock(guard);
            // A character is logged once in the program's life, and the lock is released before
            // logging.
            if (!reported.insert(c).second) continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
        logError(std::string("the font has no glyph for ") + code + " in \"" + readable(text) + "\"");
    }
}

}  // namespace fr
