/*
 * Runs the carpet close-up: lifting the corner brings out h2, which opens the light grid, and the
 * finished grid calls winPuzzle to bring out the key half.
 */
#include "scene05_8.h"

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "names.h"

namespace fr::level05 {

FR_CLASS(scene05_8, "h1", "h2", "h3", "it1", "it2", "it3", "puzzle_mc");

void scene05_8::setup() {
    hide({"it1", "it2", "it3", "puzzle_mc", "h2", "h3"});
    reveal("h1", "find", {.show = {"it3", "h2", in(Room, "cover_mc")}});
    CloseUp::openedBy(*this, "h2", "puzzle_mc");
    take("h3", KeyBit, {.hide = {"it1"}, .step = OpenCarpet});
}

void scene05_8::winPuzzle() {
    playSound("ok");
    // Hiding h2 keeps the solved grid from being opened again.
    apply({.show = {"it2", "h3", "it1"}, .hide = {"h2"}, .frames = {{in(Room, "cover_mc"), "open"}}});
}

}  // namespace fr::level05
