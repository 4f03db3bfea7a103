/*
 * Shows a row of six bulbs while an OrderInput judges each tap, so the clips only follow its
 * verdicts. Hotspots stay hidden from setup until turnOnPuzzle, and setupPuzzle clears the input
 * and the row together to keep the two in agreement.
 */
#include "scene08_5_light_puzzle_237.h"

#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "scene08_5.h"

namespace fr::level08 {

FR_CLASS(scene08_5_light_puzzle_237, "h1", "h2", "h3", "h4", "h5", "h6", "q1", "q2", "q3", "q4", "q5", "q6");

namespace {
constexpr Numbered kBulbs{"q", 1, 6};
constexpr Numbered kSwitches{"h", 1, 6};  // each bulb's hotspot
}  // namespace

void scene08_5_light_puzzle_237::setup() {
    darken();
    for (int k : kBulbs) {
        // A lit bulb's glow lies over its neighbours' hotspots: it takes no taps.
        child(kBulbs[k]).mouseEnabled = false;
        child(kSwitches[k]).visible = false;
    }
    bulbs.arm(*this, kSwitches, "click_btn_01", [this](int k, OrderInput::Tap tap) { lit(k, tap); });
}

void scene08_5_light_puzzle_237::turnOnPuzzle() {
    for (int k : kSwitches) child(kSwitches[k]).visible = true;
}

void scene08_5_light_puzzle_237::setupPuzzle() {
    bulbs.reset();
    darken();
}

void scene08_5_light_puzzle_237::lit(int k, OrderInput::Tap tap) {
    // With 3 and 4 lit, a tap on 2 goes on, but a tap on 1 is Wrong and darkens the row.
    if (tap == OrderInput::Tap::Wrong) return darken();
    child(kBulbs[k]).visible = true;
    if (tap != OrderInput::Tap::Done) return;
    // The finished row takes no further taps.
    for (int h : kSwitches) child(kSwitches[h]).visible = false;
    scene<scene08_5>().puzzleOk();
}

void scene08_5_light_puzzle_237::darken() {
    for (int k : kBulbs) child(kBulbs[k]).visible = false;
}

}  // namespace fr::level08
