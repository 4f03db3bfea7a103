/*
 * Both setups go through makeButton, so a tap on a child counts as the clip's own.
 */
#include "fr/Buttons.h"

#include "fr/Classes.h"

namespace fr {

FR_CLASS(hint_button_mc);
FR_CLASS(plain_button_mc);

void makeButton(Clip& clip) {
    clip.buttonMode = true;
    clip.mouseChildren = false;
}

void hint_button_mc::setup() { makeButton(*this); }
void plain_button_mc::setup() { makeButton(*this); }

}  // namespace fr
