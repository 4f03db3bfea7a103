// The safe's digit panel: a button lights or darkens its digit; the open button tries
// the lit set, in whatever order it was lit.
#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Numbered.h"
#include "fr/ToggleLock.h"
#include "scene02_7.h"

namespace fr::level02 {

namespace {
constexpr Numbered kButtons{"q", 0, 9};
constexpr Numbered kLights{"b", 0, 9};  // the digit each button lights, under it
}  // namespace

class scene02_7_puzzle_63 : public CloseUp {
public:
    void setup() override;

private:
    void toggle(int k);
    void tryCode();
    void darken();
    Clip& light(int k) const { return clip(kLights[k]); }

    ToggleLock lock{"2761"};
};

FR_CLASS(scene02_7_puzzle_63, "q0", "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "b0", "b1", "b2", "b3",
         "b4", "b5", "b6", "b7", "b8", "b9", "qopen", "close_bt");

void scene02_7_puzzle_63::setup() {
    CloseUp::setup();
    darken();
    for (int k : kButtons) {
        makeButton(clip(kButtons[k]), [this, k] { toggle(k); });
        light(k).mouseEnabled = false;
    }
    makeButton(clip("qopen"), [this] { tryCode(); });
}

void scene02_7_puzzle_63::toggle(int k) {
    playSound("click_puzzle_btn");
    light(k).gotoAndStop(lock.toggle(k) ? "lit" : "dark");
}

void scene02_7_puzzle_63::tryCode() {
    if (lock.isRight()) return scene<scene02_7>().puzzleOk();
    playSound("click_btn_01");
    darken();
}

void scene02_7_puzzle_63::darken() {
    lock.clear();
    for (int k : kLights) light(k).gotoAndStop("dark");
}

}  // namespace fr::level02
