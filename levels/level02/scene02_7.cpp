/*
 * Tapping h1 uncovers the safe, h2 opens the digit panel p_mc, and the right code there calls
 * puzzleOk, which shows the key.
 */
#include "scene02_7.h"

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "names.h"

namespace fr::level02 {

FR_CLASS(scene02_7, "h1", "h2", "h3", "it1", "it2", "it3", "p_mc");

void scene02_7::setup() {
    hide({"it1", "it2", "it3", "p_mc", "h2", "h3"});
    reveal("h1", "find", {.show = {"it3", "h2", in(Room, "safe_mc")}, .step = FindSafe});
    CloseUp::openedBy(*this, "h2", "p_mc", CloseUp::Opener::Hides);
    // OpenSafe passes when the key is taken, not when the code is right.
    take("h3", Key, {.hide = {"it1"}, .step = OpenSafe});
}

void scene02_7::puzzleOk() {
    playSound("ok");
    hide("p_mc");
    apply({.show = {"it2", "it1", "h3"}, .frames = {{in(Room, "safe_mc"), "open"}}});
}

}  // namespace fr::level02
