/*
 * Steps through the lines in arrT, one per tap, and removes the window on the tap after the last.
 */
#include "fr/message_mc.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/TextField.h"
#include "fr/main.h"

namespace fr {

FR_CLASS(message_mc, "txt", "back_bt");

void message_mc::setup() {
    arrT = args.lines;
    Clip& next = clip("back_bt");
    makeButton(next);
    next.on(Pointer::Over, [&next](PointerEvent&) { next.gotoAndStop(2); });
    next.on(Pointer::Out, [&next](PointerEvent&) { next.gotoAndStop(1); });
    next.onTap([this] { step(); });
    // Moves currentT from -1 to 0 to show the first line; with no lines, the window closes at
    // once.
    step();
}

void message_mc::step() {
    main::inst->playSound("stone_broken");
    ++currentT;
    if (currentT == int(arrT.size())) {
        main::inst->removeWindow();
        return;
    }
    text("txt").text = arrT[size_t(currentT)];
}

}  // namespace fr
