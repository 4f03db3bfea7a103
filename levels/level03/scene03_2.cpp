#include "scene03_2.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene03_5.h"

namespace fr::level03 {

FR_CLASS(scene03_2, "h1", "h2", "it1", "green_mc", "pressed_mc");

void scene03_2::setup() {
    hide({"green_mc", "pressed_mc", "h2"});
    take("h1", Knife, {.hide = {"it1"}, .step = TakeKnife});
    onTapOf("h2", [this] {
        playSound("click_btn_01");
        // The winch only lifts the gate once the chain runs over the pulley.
        if (!scene<scene03_5>(Pulley).ok) return;
        hide("h2");
        apply({.show = {"pressed_mc", in(Room, "gotoWin")},
               .hide = {in(Room, "goto1"), in(Room, "goto4")},
               .step = PressGreen});
    });
}

void scene03_2::enableGreen() {
    show({"green_mc", "h2"});
}

}  // namespace fr::level03
