/*
 * Turns clips into buttons, alone or by name within a holder, with or without a tap handler.
 */
#include "fr/Buttons.h"

#include "fr/Classes.h"

namespace fr {

FR_CLASS(hint_button_mc);
FR_CLASS(plain_button_mc);

void makeButton(Clip& clip) {
    clip.buttonMode = true;
    // Without this, a tap would land on a child instead of the clip.
    clip.mouseChildren = false;
}

void makeButton(Clip& clip, std::function<void()> onTap) {
    makeButton(clip);
    clip.onTap(std::move(onTap));
}

void makeButtons(Clip& holder, std::vector<ButtonTap> buttons) {
    for (ButtonTap& b : buttons) makeButton(holder.clip(b.name), std::move(b.onTap));
}

void hint_button_mc::setup() { makeButton(*this); }
void plain_button_mc::setup() { makeButton(*this); }

}  // namespace fr
