/*
 * Closes the page from its back button, with a sound, which uncovers the options beneath it.
 */
#include "fr/how_to_play_mc.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/main.h"

namespace fr {

FR_CLASS(how_to_play_mc, "back_bt");

void how_to_play_mc::setup() {
    makeButton(clip("back_bt"), [] {
        main::inst->playSound("stone_broken");
        main::inst->removeWindow();
    });
}

}  // namespace fr
