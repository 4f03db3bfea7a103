/*
 * Turns the bytes of a small text asset into a one-line name, giving an empty string for input
 * that is unreadable, blank, too long or holds control characters.
 */
#include "fr/Platform.h"

#include "fr/Assets.h"
#include "fr/Files.h"

namespace fr {
namespace {
constexpr std::size_t kLongestName = 64;
}  // namespace

std::string channelFromText(const std::string& bytes) {
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    static const char* const space = " \t\r\n\f\v";
    const std::size_t start = bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    const std::size_t first = bytes.find_first_not_of(space, start);
    if (first == std::string::npos) return {};
    // Only the ends are trimmed: " beta 2\r\n" gives "beta 2", while a newline between words fails
    // the loop below.
    std::string name = bytes.substr(first, bytes.find_last_not_of(space) - first + 1);
    if (name.size() > kLongestName) return {};
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return {};
    return name;
}

std::string channelOfFile(std::string_view asset) {
    const auto bytes = Assets::read(asset, sizeLimit::kChannel);
    return bytes ? channelFromText(*bytes) : std::string();
}

}  // namespace fr
