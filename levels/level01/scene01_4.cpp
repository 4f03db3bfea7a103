/*
 * Keeps the handle's niche closed until the number puzzle calls puzzleOk, which swaps the book
 * spot h1 for the handle spot h2. The desk lamp's scene shows h1, and taking the handle calls
 * showT4 on the study.
 */
#include "scene01_4.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene01_1.h"

namespace fr::level01 {

FR_CLASS(scene01_4, "h1", "h2", "it1", "it2", "tut1_mc");

void scene01_4::setup() {
    hide({"h1", "h2"});
    onTapOf("h1", [this] {
        playSound("click");
        speak({tr("很好！还记得台灯下的数字吗？点击每本书上的数字，从左到右调成 1、2、5。",
                  "Well done! Do you remember the hint from the desk?")});
        level().showScene(Books);
        level().backScene = Bookcase;
    });
    take("h2", Handle, {.hide = {"tut1_mc", "it2"}, .step = TakeHandle, .then = [this] { scene<scene01_1>(Study).showT4(); }});
}

void scene01_4::puzzleOk() {
    speak({tr("太棒了！点击白色圆圈里面，拿走把手。", "Awesome! Pick up the handle.")});
    hide({"it1", "h1"});
    show({"h2", in(Study, "books_mc")});
}

}  // namespace fr::level01
