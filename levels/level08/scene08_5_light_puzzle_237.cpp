#include "scene08_5_light_puzzle_237.h"

#include <string>

#include "fr/Classes.h"
#include "scene08_5.h"

namespace fr::level08 {

FR_CLASS(scene08_5_light_puzzle_237, "h1", "h2", "h3", "h4", "h5", "h6", "q1", "q2", "q3", "q4", "q5", "q6");

namespace {
std::string bulb(int k) { return "q" + std::to_string(k); }
std::string hotspot(int k) { return "h" + std::to_string(k); }
}  // namespace

void scene08_5_light_puzzle_237::setup() {
    darken();
    for (int k = 1; k <= 6; ++k) {
        // A lit bulb's glow lies over its neighbours' hotspots: it takes no taps.
        child(bulb(k)).mouseEnabled = false;
        child(hotspot(k)).visible = false;
    }
    bulbs.arm(*this, "h", 6, "click_btn_01", [this](int k, OrderInput::Tap tap) { lit(k, tap); });
}

void scene08_5_light_puzzle_237::turnOnPuzzle() {
    for (int k = 1; k <= 6; ++k) child(hotspot(k)).visible = true;
}

void scene08_5_light_puzzle_237::setupPuzzle() {
    bulbs.reset();
    darken();
}

void scene08_5_light_puzzle_237::lit(int k, OrderInput::Tap tap) {
    if (tap == OrderInput::Tap::Wrong) return darken();
    child(bulb(k)).visible = true;
    if (tap != OrderInput::Tap::Done) return;
    for (int h = 1; h <= 6; ++h) child(hotspot(h)).visible = false;
    scene<scene08_5>().puzzleOk();
}

void scene08_5_light_puzzle_237::darken() {
    for (int k = 1; k <= 6; ++k) child(bulb(k)).visible = false;
}

}  // namespace fr::level08
