/*
 * Sends errors to SDL's log, which off Android is redirected to stderr, and makes arbitrary bytes
 * fit to be quoted in a message.
 */
#include "fr/Log.h"

#include <cstdio>

#include <SDL_log.h>

namespace fr {

#ifdef __ANDROID__
// SDL's own output is the phone's log.
void useThePlatformLog() {}
#else
void useThePlatformLog() {
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) {
        std::fprintf(stderr, "fifteen-rooms: %s\n", message);
    }, nullptr);
}
#endif

// Control bytes are escaped, so a newline becomes \x0A, while UTF-8 bytes pass through. Text
// beyond the limit is cut and its full size in bytes added.
std::string readable(std::string_view text, std::size_t most) {
    std::string out;
    std::size_t shown = text.size() > most ? most : text.size();
    // Not through the middle of a character.
    while (shown < text.size() && shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != 0x7f) {
            out += char(c);
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", c);
        out += code;
    }
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// The fixed format keeps percent signs in the message from being read as directives.
void logError(const std::string& message) { SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str()); }

}  // namespace fr
