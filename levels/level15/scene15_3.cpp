/*
 * Runs the mirror and the beam in three stages. setup hides the points and waits for the mirror;
 * using it calls setupPuzzle, where each tap adds a beam or clears them; the last right tap calls
 * winPuzzle.
 */
#include "scene15_3.h"

#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "names.h"

namespace fr::level15 {

namespace {
constexpr Numbered kMirrors{"q", 1, 6};
constexpr Numbered kBeams{"l", 1, 6};
}  // namespace

FR_CLASS(scene15_3, "h1", "it1", "q1", "q2", "q3", "q4", "q5", "q6", "l1", "l2", "l3", "l4", "l5", "l6");

void scene15_3::setup() {
    hide({"q1", "q2", "q3", "q4", "q5", "q6", "it1"});
    hideBeam();
    beam.reset();
    use("h1", Mirror, {.show = {"it1", in(Hall, "it2")}, .then = [this] { setupPuzzle(); }});
}

void scene15_3::setupPuzzle() {
    show({"q1", "q2", "q3", "q4", "q5", "q6"});
    beam.arm(*this, kMirrors, "level_switch", [this](int, OrderInput::Tap tap) {
        switch (tap) {
        case OrderInput::Tap::Next: return show(kBeams[int(beam.entered().size())]);
        case OrderInput::Tap::Wrong: return hideBeam();
        case OrderInput::Tap::Done: return winPuzzle();
        }
    });
}

void scene15_3::winPuzzle() {
    // The last tap comes as Done, not Next, so the closing beams are shown here.
    show({"l5", "l6"});
    playSound("ok");
    hide({"q1", "q2", "q3", "q4", "q5", "q6"});
    // The pickaxe works on the root only while light_mc is visible, so this opens the next step.
    show({in(Hall, "beam_mc"), in(Root, "light_mc"), in(Root, "h1")});
    passAnswer(LeadBeam);
}

void scene15_3::hideBeam() {
    for (int k : kBeams) hide(kBeams[k]);
}

}  // namespace fr::level15
