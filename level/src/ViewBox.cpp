/*
 * Pages through the steps that have been hinted so far. setup collects them with their numbers,
 * and turn moves between them through showPage, doing nothing past either end.
 */
#include "fr/ViewBox.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr {

FR_CLASS(ViewBox, "btn_close", "btn_left", "btn_right");

void ViewBox::setup() {
    if (!begin()) return;
    auto& state = level->getCurAnswerState();
    // Numbers count from 1 and keep gaps: hinted steps 0 and 2 become pages 1 and 2, numbered 1
    // and 3.
    for (size_t k = 0; k < state.size() && k < steps->size(); ++k)
        if (state[k] == stepState::Hinted) seen.push_back({(*steps)[k], int(k) + 1});
    if (seen.empty()) return;
    pages = int(seen.size());
    makeButtons(*this, {{"btn_left", [this] { turn(-1); }}, {"btn_right", [this] { turn(1); }}});
    showPage(1);
}

void ViewBox::turn(int by) {
    if (page + by < 1 || page + by > pages) return;
    main::inst->playSound("stone_broken");
    showPage(page + by);
}

void ViewBox::showPage(int p) {
    page = p;
    const Seen& s = seen.at(size_t(p - 1));
    showStep(s.number - 1, s.text);
}

}  // namespace fr
