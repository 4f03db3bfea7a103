#include "scene12_7.h"

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "names.h"

namespace fr::level12 {

FR_CLASS(scene12_7, "h1", "h2", "h3", "h4", "it1", "it2", "puzzle_mc", "win_mc", "gotoWin",
         "solved_mc");

void scene12_7::setup() {
    hide({"it1", "it2", "solved_mc", "puzzle_mc", "win_mc", "h2", "h3", "h4", "gotoWin"});
    use("h1", Knife, {.show = {"it1", "h2"}, .then = [this] { playSound("metal_knife"); }});
    use("h2", Lock, {.show = {"it2", "h3"}, .step = SetLock});
    CloseUp::openedBy(*this, "h3", "puzzle_mc");
    reveal("h4", "stone_door", {.show = {"gotoWin", "win_mc"}});
    // Out with empty hands: a tap with an item selected only puts it down.
    onTapOf("gotoWin", [this] {
        if (!holding(noItem)) return level().unselectCurrentItem();
        hide("gotoWin");
        level().win();
    });
}

void scene12_7::winPuzzle() {
    hide("puzzle_mc");
    playSound("ok");
    hide("h3");
    // The solved lock glows: the door behind it now opens.
    show({"h4", "solved_mc"});
    passAnswer(OpenLock);
}

}  // namespace fr::level12
