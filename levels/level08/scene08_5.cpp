/*
 * Links the bar room with the bulb puzzle: power and resets go down to the clip, and its success
 * comes back through puzzleOk.
 */
#include "scene08_5.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene08_1.h"
#include "scene08_5_light_puzzle_237.h"

namespace fr::level08 {

FR_CLASS(scene08_5, "it1", "puzzle_mc");

// The row stays hidden until turnOnPuzzle shows it.
void scene08_5::setup() { hide({"it1", "puzzle_mc"}); }

void scene08_5::turnOnPuzzle() {
    show({"it1", "puzzle_mc"});
    get<scene08_5_light_puzzle_237>("puzzle_mc").turnOnPuzzle();
}

void scene08_5::setupPuzzle() { get<scene08_5_light_puzzle_237>("puzzle_mc").setupPuzzle(); }

void scene08_5::puzzleOk() {
    playSound("ok");
    scene<scene08_1>(Bar).lightOk();
    passAnswer(LightBulbs);
}

}  // namespace fr::level08
