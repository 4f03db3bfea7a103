/*
 * Runs the stones before the gate. The Brush uncovers them, each tap reaches pressed with the
 * verdict of the OrderInput chain, and a finished chain opens the gate in the ruin's scene and
 * returns there.
 */
#include "scene14_4.h"

#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "names.h"
#include "scene14_1.h"

namespace fr::level14 {

FR_CLASS(scene14_4, "h1", "it1", "ok_mc", "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "q10", "q11", "q12",
         "q13", "q14", "q15", "q16", "q1/selected_mc", "q2/selected_mc", "q3/selected_mc", "q4/selected_mc",
         "q5/selected_mc", "q6/selected_mc", "q7/selected_mc", "q8/selected_mc", "q9/selected_mc", "q10/selected_mc",
         "q11/selected_mc", "q12/selected_mc", "q13/selected_mc", "q14/selected_mc", "q15/selected_mc",
         "q16/selected_mc");

namespace {
constexpr Numbered kStones{"q", 1, 16};
}  // namespace

void scene14_4::setup() {
    hide("ok_mc");
    for (int k : kStones) hide(kStones[k]);
    // No stone may look pressed before the first tap.
    unmark();
    stones.arm(*this, kStones, "stone_efx", [this](int k, OrderInput::Tap tap) { pressed(k, tap); });
    use("h1", Brush, {.hide = {"it1"}, .then = [this] {
                          for (int k : kStones) show(kStones[k]);
                      }});
}

// Pressing 3, 1 and then 6 breaks the chain, as 9 follows 1: the marks on 3 and 1 go out and 6
// alone is lit. Clearing has to come before lighting, or the new start would lose its mark too.
void scene14_4::pressed(int k, OrderInput::Tap tap) {
    // A wrong stone clears the chain and begins a new one on itself.
    if (tap == OrderInput::Tap::Wrong) unmark();
    clip(kStones[k]).child("selected_mc").visible = true;
    if (tap != OrderInput::Tap::Done) return;
    playSound("ok");
    for (int s : kStones) hide(kStones[s]);
    show("ok_mc");
    scene<scene14_1>(Ruin).showWin();
    passAnswer(PressSteps);
    // The steps stand finished a moment before the ruin comes back.
    afterAMoment([this] { level().showScene(Ruin); });
}

void scene14_4::unmark() {
    for (int k : kStones) clip(kStones[k]).child("selected_mc").visible = false;
}

}  // namespace fr::level14
