/*
 * Holds the hall's changes hidden until other scenes show them, and makes the Pickaxe from Stick
 * and Pick. Through enableWin the statue's placing reaches the gate's scene.
 */
#include "scene15_1.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene15_7.h"

namespace fr::level15 {

FR_CLASS(scene15_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "it1", "it2", "it3", "stick_mc", "box_mc",
         "gate_mc", "beam_mc", "mirror_mc", "hole_mc");

void scene15_1::setup() {
    hide({"it1", "it2", "it3", "box_mc", "gate_mc", "beam_mc", "mirror_mc", "hole_mc"});
    combine(Stick, Pick, Pickaxe, {.step = MakePickaxe});
    arrows(6);
}

void scene15_1::enableWin() {
    show("it3");
    scene<scene15_7>(Gate).enableWin();
}

}  // namespace fr::level15
