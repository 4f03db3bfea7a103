#include "fr/Platform.h"

#include <SDL.h>

namespace fr {

std::string channelFromText(const std::string& bytes) {
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    static const char* const space = " \t\r\n\f\v";
    const std::size_t start = bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    const std::size_t first = bytes.find_first_not_of(space, start);
    if (first == std::string::npos) return {};
    return bytes.substr(first, bytes.find_last_not_of(space) - first + 1);
}

// SDL_RWops, because on Android the app's own files are inside the package, not on a file system.
// Read in chunks: the size is only a check, as a folder opened this way claims an absurd one.
std::optional<std::string> readAssetFile(const std::filesystem::path& file) {
    SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!in) return std::nullopt;
    const Sint64 size = SDL_RWsize(in);
    std::string bytes;
    char chunk[4096];
    for (std::size_t got; (got = SDL_RWread(in, chunk, 1, sizeof chunk)) > 0;) bytes.append(chunk, got);
    SDL_RWclose(in);
    if (size >= 0 && static_cast<Sint64>(bytes.size()) != size) return std::nullopt;
    return bytes;
}

}  // namespace fr
