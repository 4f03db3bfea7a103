#include "scene03_2.h"

#include "fr/Classes.h"
#include "scene03_5.h"

namespace fr {

FR_CLASS(scene03_2, "h1", "h2", "it1", "green_mc");

void scene03_2::setup() {
    hide("green_mc");
    hide("h2");
    onTapOf("h1", [this] {
        hide("it1");
        hide("h1");
        level().addItem(4);
        level().passAnswer(2);
    });
    onTapOf("h2", [this] {
        playSound("click_btn_01");
        // The winch only lifts the gate once the chain runs over the pulley.
        if (!level().returnScene<scene03_5>(4).ok) return;
        hide("h2");
        Clip& room = level().returnScene(0);
        room.child("ok_mc").visible = true;
        room.child("gotoWin").visible = true;
        room.child("goto1").visible = false;
        room.child("goto4").visible = false;
        level().passAnswer(7);
    });
}

void scene03_2::enableGreen() {
    show("green_mc");
    show("h2");
}

}  // namespace fr
