#pragma once
// A lock of digit buttons that each turn on or off: it is right when the digits of its code
// are on and no other, in whatever order they were lit ("2761": 1, 2, 6 and 7 on). The
// puzzle clip holding the buttons keeps it and shows each digit's state.
#include <bitset>
#include <string>

namespace fr {

class ToggleLock {
public:
    explicit ToggleLock(const std::string& code);

    // Turns the digit on or off; true when it is on now.
    bool toggle(int digit);
    bool on(int digit) const { return on_.test(size_t(digit)); }
    bool isRight() const { return on_ == code_; }
    // Every digit off.
    void clear() { on_.reset(); }

private:
    std::bitset<10> code_;
    std::bitset<10> on_;
};

}  // namespace fr
