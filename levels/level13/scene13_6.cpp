#include "scene13_6.h"

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "names.h"

namespace fr::level13 {

FR_CLASS(scene13_6, "h1", "h2", "h3", "h4", "it1", "it2", "win_mc", "gotoWin", "puzzle_mc", "lock_mc");

void scene13_6::setup() {
    hide({"it1", "it2", "puzzle_mc", "win_mc", "h2", "h3", "h4", "gotoWin", "lock_mc"});
    use("h1", Axe, {.show = {"it1", "h2"}});
    use("h2", StoneBlock, {.show = {"it2", "h3"}, .step = SetBlock});
    CloseUp::openedBy(*this, "h3", "puzzle_mc");
    reveal("h4", "stone_door", {.show = {"win_mc", "gotoWin"}, .hide = {in(Cave, "door_mc")}, .step = OpenDoor});
    exit();
}

void scene13_6::winPuzzle() {
    playSound("ok");
    hide("h3");
    show({"h4", "lock_mc"});
    // The coins' X stays a moment in view before the slab's close-up gives way to the lit lock.
    afterAMoment([this] { hide("puzzle_mc"); });
}

}  // namespace fr::level13
