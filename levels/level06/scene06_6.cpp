/*
 * Lets the player fit the missing tile, which starts the turning puzzle; once solved, that calls
 * puzzleOk, which reports one of the two snakes to the box.
 */
#include "scene06_6.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene06_4.h"
#include "scene06_6_puzzle_188.h"

namespace fr::level06 {

FR_CLASS(scene06_6, "h1", "puzzle_mc");

void scene06_6::setup() {
    onTapOf("h1", [this] {
        // With another item or none selected, the tap does nothing and h1 stays.
        if (!holding(Tile)) return;
        playSound("screwdriver");
        level().removeSelectedItem();
        hide("h1");
        show(in(Room, "centre_mc"));
        get<scene06_6_puzzle_188>("puzzle_mc").enablePuzzle();
    });
}

void scene06_6::puzzleOk() {
    passAnswer(TurnTiles);
    playSound("ok");
    show(in(Room, "tiles_mc"));
    scene<scene06_4>(Box).snakeFound();
}

}  // namespace fr::level06
