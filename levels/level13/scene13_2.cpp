/*
 * Setting the Beads brings up the eye puzzle; its solution calls winPuzzle, which brings out h2,
 * where the StoneBlock is taken.
 */
#include "scene13_2.h"

#include "fr/Classes.h"
#include "names.h"

namespace fr::level13 {

FR_CLASS(scene13_2, "h1", "h2", "it1", "it2", "it3", "color_mc", "puzzle_mc");

void scene13_2::setup() {
    hide({"puzzle_mc", "color_mc", "it1", "it2", "it3", "h2"});
    use("h1", Beads, {.show = {"puzzle_mc", "color_mc", "it1"}});
    take("h2", StoneBlock, {.hide = {"it2"}, .step = TakeBlock});
}

void scene13_2::winPuzzle() {
    playSound("ok");
    show({"it3", "it2", "h2"});
}

}  // namespace fr::level13
