/*
 * Opens the code lock's close-up from h1; when the lock reports success, the room's goto5 gives
 * way to gotoWin.
 */
#include "scene09_6.h"

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "names.h"

namespace fr::level09 {

FR_CLASS(scene09_6, "h1", "puzzle_mc");

void scene09_6::setup() {
    hide("puzzle_mc");
    CloseUp::openedBy(*this, "h1", "puzzle_mc");
}

void scene09_6::winPuzzle() {
    playSound("ok");
    hide("h1");
    apply({.show = {in(Room, "door_mc"), in(Room, "gotoWin")}, .hide = {in(Room, "goto5")}, .step = OpenLock});
}

}  // namespace fr::level09
