/*
 * Shows a window of three neighbouring levels and starts the one tapped. current3 decides
 * everything drawn: opening and scrolling both set it within 0 to lastFirst, then call setAll,
 * which redraws the arrows and tiles. setAll also records in shown_ what each tile holds, and the
 * tile taps read that record.
 */
#include "fr/lvl_select_mc.h"

#include <algorithm>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/TextField.h"
#include "fr/main.h"

namespace fr {

FR_CLASS(lvl_select_mc, "it1", "it1/txt", "it1/ok_mc", "it2", "it2/txt", "it2/ok_mc", "it3", "it3/txt", "it3/ok_mc",
         "left_bt", "right_bt", "back_bt");

namespace {
struct Arrow {
    const char* name;
    int step;
};
constexpr Arrow arrows[] = {{"left_bt", -1}, {"right_bt", +1}};
}  // namespace

Clip& lvl_select_mc::tile(int i) const { return clip("it" + std::to_string(i + 1)); }

void lvl_select_mc::setup() {
    makeButton(clip("back_bt"), [] { main::inst->showWindow("cover", true); });
    for (const Arrow& a : arrows) {
        Clip& arrow = clip(a.name);
        // Made without an action: the frames follow press and release below, and onTap does the
        // scrolling.
        makeButton(arrow);
        arrow.on(Pointer::Press, [&arrow](PointerEvent&) { arrow.gotoAndStop(2); });
        arrow.on(Pointer::Release, [&arrow](PointerEvent&) { arrow.gotoAndStop(1); });
        // A finger that slides off lets the arrow go.
        arrow.on(Pointer::Out, [&arrow](PointerEvent&) { arrow.gotoAndStop(1); });
        arrow.onTap([this, step = a.step] { pressScroll(step); });
    }
    for (int i = 0; i < tiles; ++i) {
        makeButton(tile(i));
        // Locked tiles keep silent: the level is started only when it is open or done.
        tile(i).onTap([this, i] {
            if (shown_[size_t(i)].saveGame != levelState::Locked) main::inst->showLevel(shown_[size_t(i)].no);
        });
    }
    showAsItOpens();
}

// The three doors from the next open level on.
void lvl_select_mc::showAsItOpens() {
    // The cap keeps all three tiles filled. With fifteen levels lastFirst is 12, so a next level
    // of index 13 opens on tiles numbered 13, 14 and 15.
    current3 = std::min(main::inst->returnNextLevel(), lastFirst);
    setAll();
}

void lvl_select_mc::setAll() {
    clip("left_bt").visible = current3 > 0;
    clip("right_bt").visible = current3 < lastFirst;
    for (int i = 0; i < tiles; ++i) {
        // Level indexes count from 0 and the number on the tile from 1. The index stays inside
        // saveGame because current3 is at most lastFirst.
        const int level = current3 + i;
        const int state = main::inst->saveGame[size_t(level)];
        Clip& t = tile(i);
        TextField& number = t.text("txt");
        number.visible = true;
        number.text = std::to_string(level + 1);
        t.gotoAndStop(state == levelState::Locked ? 2 : 1);
        t.child("ok_mc").visible = state == levelState::Done;
        shown_[size_t(i)] = {state, level};
    }
}

void lvl_select_mc::pressScroll(int step) {
    main::inst->playSound("stone_broken");
    // A step past either end leaves current3 where it was.
    current3 = std::clamp(current3 + step, 0, lastFirst);
    setAll();
}

}  // namespace fr
