/*
 * Draws the in-game interface and passes its taps on to the level. The level owns the inventory: a
 * tap on a filled slot goes to level->selectItem, and the level answers through setContainer,
 * selectContainer and hintContainer to change what the slots show. level must be set before setup
 * runs, because setup reads it.
 */
#include "fr/ingame_menu_mc.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/ItemIcon.h"
#include "fr/Levels.h"
#include "fr/TextField.h"
#include "fr/char_mc_451.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr {

FR_CLASS(ingame_menu_mc, "cont1", "cont2", "cont3", "cont4", "cont5", "cont1/item_mc", "cont1/hint_mc", "cont2/item_mc",
         "cont2/hint_mc", "cont3/item_mc", "cont3/hint_mc", "cont4/item_mc", "cont4/hint_mc", "cont5/item_mc",
         "cont5/hint_mc", "back_bt", "options_bt", "help_bt", "view_bt", "useTF", "tutorial_mc");

char_mc_451& ingame_menu_mc::tutorial() const { return get<char_mc_451>("tutorial_mc"); }

void ingame_menu_mc::setup() {
    makeButtons(*this, {{"options_bt", [] { main::inst->showWindow("options_ingame"); }},
                        {"back_bt", [this] { level->showScene(level->backScene); }},
                        {"help_bt", [this] { help(); }},
                        {"view_bt", [this] {
                             if (useNum > 0) main::inst->showWindow("viewbox", false, WindowArgs{{}, level});
                         }}});
    showViewButton();
    for (int k = 0; k < kSlotCount; ++k) {
        setContainer(k, noItem.id);
        hintContainer(k, false);
    }
    tutorial().visible = false;
    text("useTF").text = std::to_string(useNum);
    if (level->info && level->info->hintNotice) {
        auto& notice = addChild(Classes::make("FreeTip"));
        notice.gotoAndStop(languageFrame(main::inst->language));
        notice.x = 71;
        notice.y = 80;
    }
}

void ingame_menu_mc::setContainer(int k, int item) {
    // Filling and emptying both come through here. noItem takes the slot back to a plain clip that
    // ignores taps, which is also how setup starts each slot.
    Clip& s = slot(k);
    auto& icon = s.get<item_icon_mc>("item_mc");
    if (item != noItem.id) {
        icon.showIcon(item_icon_mc::label(level->levelNumber, item));
        icon.visible = true;
        makeButton(s);
        // A slot may be given an item while it still has one. A second listener would make one tap
        // call selectItem twice, picking the item up and at once putting it down.
        if (!armed_[k]) s.onTap([this, k] { level->selectItem(k); });
        armed_[k] = true;
        return;
    }
    icon.visible = false;
    s.gotoAndStop("plain");
    s.buttonMode = false;
    // The tap handler goes with the listeners, so armed_ must be reset as well or the next item in
    // this slot would not answer taps.
    s.clearListeners();
    armed_[k] = false;
}

void ingame_menu_mc::selectContainer(int k, bool on) { slot(k).gotoAndStop(on ? "selected" : "plain"); }
void ingame_menu_mc::hintContainer(int k, bool on) { slot(k).child("hint_mc").visible = on; }
void ingame_menu_mc::showBackButton(bool on) { child("back_bt").visible = on; }

void ingame_menu_mc::showTutorial(bool show, std::vector<std::string> lines, std::function<void()> then) {
    // Hiding leaves the last speech loaded and ignores the lines and callback passed in.
    if (show) tutorial().speak(std::move(lines), std::move(then));
    tutorial().visible = show;
}

void ingame_menu_mc::help() {
    auto& steps = level->getCurAnswerState();
    // An Unseen last step means there is still a step to reveal. Once the last step is Done or
    // Hinted, help does nothing, even if earlier ones were skipped.
    if (steps.empty() || steps.back() != stepState::Unseen) return;
    main::inst->tipsState[size_t(level->levelNumber)] = tipsState::Opened;
    main::inst->writeSO();
    main::inst->showWindow("tips", false, WindowArgs{{}, level});
    ++useNum;
    text("useTF").text = std::to_string(useNum);
    // The first help takes useNum from 0 to 1, which is when the button turns from dim to lit.
    showViewButton();
}

// Dimmed while it has nothing to page through, so a tap that does nothing reads as meant.
void ingame_menu_mc::showViewButton() { clip("view_bt").gotoAndStop(useNum > 0 ? "lit" : "dim"); }

}  // namespace fr
