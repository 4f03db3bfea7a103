/*
 * Shows a speech page by page: speak loads the lines and shows the first, and next moves on at
 * each tap on "txtT".
 */
#include "fr/char_mc_451.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/GameRoot.h"
#include "fr/TextField.h"

namespace fr {

FR_CLASS(char_mc_451, "txt", "txtT");

void char_mc_451::setup() {
    makeButton(clip("txtT"), [this] { next(); });
}

void char_mc_451::speak(std::vector<std::string> lines, std::function<void()> then) {
    arrT = std::move(lines);
    currentT = 0;
    text("txt").text = arrT.empty() ? "" : arrT[0];
    // Runs when next reaches the last page, so a speech of one line or none does not call it.
    f = std::move(then);
    bool paging = arrT.size() > 1;
    child("txtT").visible = paging;
    takeInput(paging);
}

// A speech being paged takes taps over the box; otherwise they pass to the scene.
void char_mc_451::takeInput(bool on) {
    mouseEnabled = on;
    mouseChildren = on;
}

void char_mc_451::next() {
    if (currentT + 1 >= int(arrT.size())) return;
    GameRoot::get().playSound("click_btn_01");
    ++currentT;
    text("txt").text = arrT[size_t(currentT)];
    if (currentT == int(arrT.size()) - 1) {
        child("txtT").visible = false;
        takeInput(false);
        // Called through a copy, since the callback may call speak and replace f while it runs.
        if (auto then = f) then();
    }
}

}  // namespace fr
