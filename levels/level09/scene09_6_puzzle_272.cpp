// The door's code lock: each button turns on or off; 1, 4 and 9 on and no other opens it,
// in whatever order they were lit.
#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Numbered.h"
#include "fr/ToggleLock.h"
#include "scene09_6.h"

namespace fr::level09 {

namespace {
constexpr Numbered kButtons{"b", 1, 9};
}  // namespace

class scene09_6_puzzle_272 : public CloseUp {
public:
    void setup() override;

private:
    void toggle(int k);
    Clip& button(int k) const { return clip(kButtons[k]); }

    ToggleLock lock{"941"};
};

FR_CLASS(scene09_6_puzzle_272, "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "close_bt");

void scene09_6_puzzle_272::setup() {
    CloseUp::setup();
    for (int k : kButtons) {
        makeButton(button(k), [this, k] { toggle(k); });
        button(k).gotoAndStop("off");
    }
}

void scene09_6_puzzle_272::toggle(int k) {
    playSound("click_puzzle_btn");
    button(k).gotoAndStop(lock.toggle(k) ? "on" : "off");
    if (!lock.isRight()) return;
    for (int b : kButtons) button(b).lockTaps();
    scene<scene09_6>().winPuzzle();
    // The lit code stays a moment in view before the lock's close-up closes on the open door.
    afterAMoment([this] { close(); });
}

}  // namespace fr::level09
