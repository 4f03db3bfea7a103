/*
 * Takes the missing elephant into the row, which starts the puzzle, and hands the solved puzzle's
 * reward to the box.
 */
#include "scene06_2.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene06_2_puzzle_172.h"
#include "scene06_4.h"

namespace fr::level06 {

FR_CLASS(scene06_2, "h1", "it1", "puzzle_mc");

void scene06_2::setup() {
    hide("it1");
    use("h1", Elephant, {.show = {in(Room, "slon2_mc")}, .then = [this] { get<scene06_2_puzzle_172>("puzzle_mc").enablePuzzle(); }});
}

void scene06_2::winPuzzle() {
    passAnswer(OrderElephants);
    show({in(Box, "q1"), "it1"});
    // The finished picture makes the same call; whichever comes second brings out the box's q3.
    scene<scene06_4>(Box).snakeFound();
}

}  // namespace fr::level06
