/*
 * Solving the sums ends in winPuzzle, which uncovers the Mirror; setting the SmallStatue at h3
 * opens the gate through the hall.
 */
#include "scene15_2.h"

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "names.h"
#include "scene15_1.h"

namespace fr::level15 {

FR_CLASS(scene15_2, "h1", "h2", "h3", "it1", "it2", "it3", "puzzle_mc");

void scene15_2::setup() {
    hide({"puzzle_mc", "it1", "it2", "it3", "h2"});
    CloseUp::openedBy(*this, "h1", "puzzle_mc");
    // SolveSums passes when the Mirror is taken, not when the sums are met. Its picture must go
    // from the hall too, where winPuzzle showed it.
    take("h2", Mirror, {.hide = {in(Hall, "mirror_mc"), "it2"}, .step = SolveSums});
    use("h3", SmallStatue, {.show = {"it1"}, .then = [this] {
                                scene<scene15_1>(Hall).enableWin();
                                passAnswer(SetStatue);
                            }});
}

void scene15_2::winPuzzle() {
    playSound("ok");
    hide("h1");
    show({in(Hall, "it1"), in(Hall, "mirror_mc"), "h2", "it3", "it2"});
    hide("puzzle_mc");
}

}  // namespace fr::level15
