/*
 * Opens the box once its three counters read 7, 1 and 2; other scenes bring the counters out one
 * by one as their puzzles are solved.
 */
#include "scene06_4.h"

#include "fr/Classes.h"
#include "names.h"

namespace fr::level06 {

FR_CLASS(scene06_4, "q1", "q2", "q3", "q1/txt", "q2/txt", "q3/txt", "h1", "h3", "it1", "it2", "it3");

void scene06_4::setup() {
    hide({"q1", "q2", "q3", "it1", "it2", "h3"});
    q3ok = false;
    // Seven elephants, one eagle, two snakes.
    wheels.arm(*this, {"q1", "q2", "q3"}, {.look = CyclicCounter::asText(), .right = {7, 1, 2}, .solved = [this] { open(); }});
    take("h1", Tile, {.hide = {"it3"}, .step = TakeTile});
    take("h3", Key, {.hide = {"it1"}});
}

void scene06_4::snakeFound() {
    // The first call only sets q3ok, so q3 shows on the second.
    if (q3ok) show("q3");
    q3ok = true;
}

void scene06_4::open() {
    playSound("ok");
    show({"it1", "it2", "h3"});
    playSound("open_chest");
}

}  // namespace fr::level06
