#include "scene02_7.h"

#include "fr/Classes.h"

namespace fr {

FR_CLASS(scene02_7, "h1", "h2", "h3", "it1", "it2", "it3", "p_mc");

void scene02_7::setup() {
    for (const char* part : {"it1", "it2", "it3", "p_mc", "h2", "h3"}) hide(part);
    onTapOf("h1", [this] {
        playSound("find");
        hide("h1");
        show("it3");
        show("h2");
        showIn(0, "safe_mc");
        level().passAnswer(6);
    });
    onTapOf("h2", [this] {
        playSound("click");
        hide("h2");
        show("p_mc");
    });
    onTapOf("h3", [this] {
        hide("it1");
        hide("h3");
        level().addItem(7);
    });
}

void scene02_7::puzzleOk() {
    playSound("ok");
    level().returnScene(0).clip("safe_mc").gotoAndStop(2);
    hide("p_mc");
    show("it2");
    show("it1");
    show("h3");
    level().passAnswer(7);
}

}  // namespace fr
