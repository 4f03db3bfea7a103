/*
 * Fitting the minute hand hands control to the dials through activatePuzzle; they report back
 * through winPuzzle, which passes the step and brings out the map piece.
 */
#include "scene09_3.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene09_3_puzzle_257.h"

namespace fr::level09 {

FR_CLASS(scene09_3, "h1", "h3", "it1", "it2", "puzzle_mc");

void scene09_3::setup() {
    hide({"it1", "it2", "h3"});
    use("h1", MinuteHand, {.then = [this] { get<scene09_3_puzzle_257>("puzzle_mc").activatePuzzle(); }});
    take("h3", MapPiece, {.show = {"it2"}, .hide = {"it1"}, .step = TakePiece});
}

void scene09_3::winPuzzle() {
    passAnswer(SetDials);
    playSound("ok");
    show({"h3", "it1", in(Room, "box_mc")});
}

}  // namespace fr::level09
