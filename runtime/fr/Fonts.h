#pragma once
// The game's one font face. Texts are measured in stage units, the same at every display
// scale, and drawn at the display's own pixel sizes across and down.
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace fr {

class Fonts {
public:
    // Opens the face of the font asset; false when it cannot be read or is no font, with
    // the reason in `why`.
    static bool open(const std::string& asset, std::string* why = nullptr);
    static void close();
    // Width of a text at a font size, both in stage units.
    static double measure(const std::string& text, double size, bool bold);
    // Height of the face's line of glyphs at a font size, in stage units.
    static double height(double size);
    // The face set to draw at these pixel sizes across and down (a stretched display
    // stretches its glyphs as it does the art); null when no font is open.
    static TTF_Font* at(double pixelsAcross, double pixelsDown, bool bold);
    // The characters of a UTF-8 text that the face has no glyph for, each once, in order;
    // a line break is no glyph. Empty when no font is open.
    static std::vector<char32_t> lacks(const std::string& text);
    // Logs each character of a shown text that the face lacks, the first time it is
    // shown, with the text: a player sees only an empty box.
    static void reportLacking(const std::string& text);
};

}  // namespace fr
