/*
 * Keeps the code as a set of digits, so "121" equals "12"; toggle returns the digit's new state.
 */
#include "fr/ToggleLock.h"

#include <stdexcept>

namespace fr {

ToggleLock::ToggleLock(const std::string& code) {
    for (char c : code) {
        if (c < '0' || c > '9') throw std::invalid_argument("a toggle lock's code is digits: \"" + code + "\"");
        code_.set(size_t(c - '0'));
    }
}

bool ToggleLock::toggle(int digit) {
    on_.flip(size_t(digit));
    return on(digit);
}

}  // namespace fr
