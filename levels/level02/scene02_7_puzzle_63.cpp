// The safe's digit panel: a button lights or darkens its digit; the open button tries
// the lit set, in whatever order it was lit.
#include <array>
#include <string>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "scene02_7.h"

namespace fr::level02 {

class scene02_7_puzzle_63 : public CloseUp {
public:
    void setup() override;

private:
    void toggle(int k);
    void tryCode();
    void darken();
    Clip& light(int k) const { return clip("b" + std::to_string(k)); }

    std::array<bool, 10> ok{};  // lit, by digit
};

FR_CLASS(scene02_7_puzzle_63, "q0", "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "b0", "b1", "b2", "b3",
         "b4", "b5", "b6", "b7", "b8", "b9", "qopen", "close_bt");

namespace {
// 2761: the digits 1, 2, 6 and 7 lit, no other.
constexpr std::array<bool, 10> kCode{false, true, true, false, false, false, true, true, false, false};
}  // namespace

void scene02_7_puzzle_63::setup() {
    CloseUp::setup();
    darken();
    for (int k = 0; k < 10; ++k) {
        Clip& button = clip("q" + std::to_string(k));
        makeButton(button);
        button.onTap([this, k] { toggle(k); });
        light(k).mouseEnabled = false;
    }
    makeButton(clip("qopen"));
    clip("qopen").onTap([this] { tryCode(); });
}

void scene02_7_puzzle_63::toggle(int k) {
    playSound("click_puzzle_btn");
    ok[size_t(k)] = !ok[size_t(k)];
    light(k).gotoAndStop(ok[size_t(k)] ? 2 : 1);
}

void scene02_7_puzzle_63::tryCode() {
    if (ok == kCode) return scene<scene02_7>().puzzleOk();
    playSound("click_btn_01");
    darken();
}

void scene02_7_puzzle_63::darken() {
    ok.fill(false);
    for (int k = 0; k < 10; ++k) light(k).gotoAndStop(1);
}

}  // namespace fr::level02
