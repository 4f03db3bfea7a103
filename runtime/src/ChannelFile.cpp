#include "fr/Platform.h"

namespace fr {

std::string channelFromText(const std::string& bytes) {
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    static const char* const space = " \t\r\n\f\v";
    const std::size_t start = bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    const std::size_t first = bytes.find_first_not_of(space, start);
    if (first == std::string::npos) return {};
    return bytes.substr(first, bytes.find_last_not_of(space) - first + 1);
}

}  // namespace fr
