/*
 * Wires the title's two buttons: the level select takes the title's place, while the options open
 * over it.
 */
#include "fr/cover_mc.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/main.h"

namespace fr {

FR_CLASS(cover_mc, "bt_pl01", "bt_opt01");

void cover_mc::setup() {
    makeButton(clip("bt_pl01"));
    makeButton(clip("bt_opt01"));
    clip("bt_pl01").onTap([] { main::inst->showWindow("lvl_select", true); });
    clip("bt_opt01").onTap([] { main::inst->showWindow("options"); });
}

}  // namespace fr
