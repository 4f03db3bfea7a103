/*
 * Reads a short name out of a small text asset: channelOfFile loads the bytes, then
 * channelFromText trims and checks them. A failure at either stage yields an empty string.
 */
#include "fr/Platform.h"

#include "fr/Assets.h"

namespace fr {
namespace {
// A channel name is a short word; a file larger than this holds something else.
constexpr std::size_t kLongestFile = 256;
constexpr std::size_t kLongestName = 64;
}  // namespace

std::string channelFromText(const std::string& bytes) {
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    static const char* const space = " \t\r\n\f\v";
    const std::size_t start = bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    const std::size_t first = bytes.find_first_not_of(space, start);
    if (first == std::string::npos) return {};
    std::string name = bytes.substr(first, bytes.find_last_not_of(space) - first + 1);
    if (name.size() > kLongestName) return {};
    // The ends are already trimmed, so this refuses control characters inside, such as a line
    // break between two words. Bytes from 0x80 up pass, which lets UTF-8 names through.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return {};
    return name;
}

std::string channelOfFile(std::string_view asset) {
    SDL_RWops* in = Assets::open(asset);
    if (!in) return {};
    // One byte over the limit: a 256-byte file passes, while a full 257 proves it too long without
    // reading the rest.
    std::string bytes(kLongestFile + 1, '\0');
    std::size_t got = 0;
    for (std::size_t n; got < bytes.size() && (n = SDL_RWread(in, bytes.data() + got, 1, bytes.size() - got)) > 0;)
        got += n;
    SDL_RWclose(in);
    if (got > kLongestFile) return {};
    bytes.resize(got);
    return channelFromText(bytes);
}

}  // namespace fr
