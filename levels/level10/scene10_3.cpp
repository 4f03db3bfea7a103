/*
 * Runs the chest from locked to open: setup hides what lies inside and ties the puzzle to h1, and
 * the puzzle calls winPuzzle once its picture is whole.
 */
#include "scene10_3.h"

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "names.h"

namespace fr::level10 {

FR_CLASS(scene10_3, "h1", "h2", "it1", "it2", "puzzle_mc");

void scene10_3::setup() {
    hide({"it1", "it2", "puzzle_mc", "h2"});
    CloseUp::openedBy(*this, "h1", "puzzle_mc", CloseUp::Opener::Stays, [this] { passAnswer(OpenChest); });
    take("h2", Knife, {.hide = {"it1"}, .step = TakeKnife});
}

void scene10_3::winPuzzle() {
    playSound("ok");
    // h1 goes as well, so the solved puzzle cannot be opened again.
    hide({"h1", "puzzle_mc"});
    show({"h2", "it1", "it2", in(Room, "sunduk_mc")});
}

}  // namespace fr::level10
