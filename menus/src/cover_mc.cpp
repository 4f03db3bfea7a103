/*
 * Wires the title's two buttons. The options open without the true flag, so the title stays
 * beneath them.
 */
#include "fr/cover_mc.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/main.h"

namespace fr {

FR_CLASS(cover_mc, "bt_pl01", "bt_opt01");

void cover_mc::setup() {
    makeButtons(*this, {{"bt_pl01", [] { main::inst->showWindow("lvl_select", true); }},
                        {"bt_opt01", [] { main::inst->showWindow("options"); }}});
}

}  // namespace fr
