// The door's code lock: each button turns on or off; 1, 4 and 9 on and no other opens it,
// in whatever order they were lit.
#include <array>
#include <string>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Stage.h"
#include "scene09_6.h"

namespace fr::level09 {

class scene09_6_puzzle_272 : public CloseUp {
public:
    void setup() override;

private:
    void toggle(int k);
    Clip& button(int k) const { return clip("b" + std::to_string(k)); }

    std::array<bool, 10> act{};  // on, by digit; 0 unused
};

FR_CLASS(scene09_6_puzzle_272, "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "close_bt");

namespace {
// 941: the digits 1, 4 and 9 on, no other.
constexpr std::array<bool, 10> kCode{false, true, false, false, true, false, false, false, false, true};
}  // namespace

void scene09_6_puzzle_272::setup() {
    CloseUp::setup();
    for (int k = 1; k <= 9; ++k) {
        makeButton(button(k));
        button(k).onTap([this, k] { toggle(k); });
        button(k).gotoAndStop(1);
    }
}

void scene09_6_puzzle_272::toggle(int k) {
    playSound("click_puzzle_btn");
    act[size_t(k)] = !act[size_t(k)];
    button(k).gotoAndStop(act[size_t(k)] ? 2 : 1);
    if (act != kCode) return;
    for (int b = 1; b <= 9; ++b) button(b).lockTaps();
    scene<scene09_6>().winPuzzle();
    // The lit code stays a moment in view before the lock's close-up closes on the open door.
    Stage::current()->delayedCall(0.8, [this] { close(); }, life());
}

}  // namespace fr::level09
