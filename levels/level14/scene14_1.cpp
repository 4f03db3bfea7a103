/*
 * Unlocks the ruin in stages: the Stones bring the columns to life, puzzleComplete opens goto1 and
 * goto2, completePuzzle opens goto3, and showWin opens the gate. The last two are called from the
 * carvings' and the steps' own scenes.
 */
#include "scene14_1.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene14_1_puzzle_383.h"

namespace fr::level14 {

FR_CLASS(scene14_1, "h1", "h2", "it2", "it3", "it4", "it5", "hint_mc", "puzzle_mc", "goto1", "goto2", "goto3", "gotoWin",
         "door_mc");

void scene14_1::setup() {
    hide({"it3", "it4", "it5", "hint_mc", "door_mc", "goto1", "goto2", "goto3", "gotoWin"});
    arrows(3);
    take("h1", Stones, {.hide = {"it2"}});
    // The columns are dealt beforehand with their tap areas hidden; setupPuzzle shows those areas.
    use("h2", Stones, {.show = {"it3", "it4", "hint_mc"}, .step = SetStones, .then = [this] {
                           get<scene14_1_puzzle_383>("puzzle_mc").setupPuzzle();
                       }});
    exit();
}

void scene14_1::puzzleComplete() {
    playSound("ok");
    // The columns are done with: the ring that pointed at them goes.
    hide("hint_mc");
    apply({.show = {"it5", "goto1", "goto2"}, .step = RaiseColumns});
}

void scene14_1::completePuzzle() {
    playSound("ok");
    apply({.show = {"goto3"}, .step = TurnCarvings});
}

// PressSteps isn't passed here: the calling scene does that itself.
void scene14_1::showWin() { show({"door_mc", "gotoWin"}); }

}  // namespace fr::level14
