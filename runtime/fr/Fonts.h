#pragma once
// The game's one font face, opened once, at each pixel size asked for.
#include <map>
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace fr {

class Fonts {
public:
    // Opens the face of the font asset; false when it cannot be read.
    static bool open(const std::string& asset);
    static void close();
    // The face at a pixel size; null when no font is open.
    static TTF_Font* at(int pixels, bool bold);
    // Width of a text at a pixel size, in pixels.
    static int measure(const std::string& text, int pixels, bool bold);
    // Height of the face's line of glyphs at a pixel size, in pixels.
    static int height(int pixels);
    // The characters of a UTF-8 text that the face has no glyph for, each once, in order;
    // a line break is no glyph. Empty when no font is open.
    static std::vector<char32_t> lacks(const std::string& text);
};

}  // namespace fr
