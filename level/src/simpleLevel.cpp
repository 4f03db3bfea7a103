/*
 * Runs one level: its scenes, inventory, item combinations and walkthrough steps. prepare has to
 * succeed before setup, which reads levelNumber and info, builds the scenes and the interface and
 * opens scene 0. itemsContainer holds the item id of each slot and ui mirrors it, so both change
 * together; selectedItem names the slot in hand. Walkthrough progress is kept in _curAnswerState,
 * one entry for each step.
 */
#include "fr/simpleLevel.h"

#include <cstdio>

#include "fr/Classes.h"
#include "fr/Copies.h"
#include "fr/GameRoot.h"
#include "fr/Levels.h"
#include "fr/Log.h"
#include "fr/TapRings.h"
#include "fr/TipsBoard.h"
#include "fr/Translations.h"
#include "fr/ingame_menu_mc.h"
#include "fr/main.h"

namespace fr {

FR_CLASS(simpleLevel);

// Indexes count from 0 and names from 1: level index 0, scene index 0 gives "scene01_1".
std::string simpleLevel::sceneClass(int levelIndex, int sceneIndex) {
    char name[32];
    std::snprintf(name, sizeof name, "scene%02d_%d", levelIndex + 1, sceneIndex + 1);
    return name;
}


simpleLevel::~simpleLevel() {
}

void simpleLevel::prepare(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= kLevelCount) throw ArtError("there is no level index " + std::to_string(levelIndex));
    const LevelInfo* level = Levels::find(levelIndex);
    // An unknown level still goes round once, so that the error can name the first scene class it
    // lacks.
    for (int m = 0; m < (level ? level->scenes : 1); ++m) {
        std::string name = sceneClass(levelIndex, m);
        if (!level || !Classes::has(name))
            throw ArtError("level " + std::to_string(levelIndex + 1) + " is not built: no scene class \"" + name + "\"");
    }
    // Set after every check has passed, so a failed prepare leaves the level as it was.
    levelNumber = levelIndex;
    info = level;
}

void simpleLevel::setup() {
    for (int m = 0; m < info->scenes; ++m) {
        auto scene = Classes::make(sceneClass(levelNumber, m));
        scene->name = sceneClass(levelNumber, m);
        scene->visible = false;
        scenesArray.push_back(&addChild(std::move(scene)));
    }
    itemsContainer.fill(noItem.id);
    selectedItem = {};
    itemsCombinations.clear();
    auto made = Classes::make("ingame_menu_mc");
    auto* menu = dynamic_cast<ingame_menu_mc*>(made.get());
    if (!menu) throw ArtError("ingame_menu_mc is not the in-game interface class");
    menu->name = "ui";
    menu->level = this;
    // Ownership moves from the general pointer to one of the menu's own type, so that addChild
    // returns the type ui needs. The dynamic_cast above has already proved the static_cast right.
    ui = &addChild(std::unique_ptr<ingame_menu_mc>(static_cast<ingame_menu_mc*>(made.release())));
    // Run here, after level is set and before showScene, so that the menu is ready when showScene
    // changes its back button.
    ui->runSetup();
    showScene(0);
    Copies::follow(*this);
    TapRings::arm(*this);
    main::inst->onLanguage([this] { Translations::apply(*this, main::inst->language); }, life());
    _curAnswerState.assign(TipsBoard::steps(main::inst->language, levelNumber).size(), stepState::Unseen);
    // The scenes' setups run after this one returns, in scene index order, before any tap.
}

void simpleLevel::showScene(int i) {
    playSound("click");
    // Scene 0 is not hidden when another scene opens. Going from 2 to 3 hides 2, while going from
    // 0 to 2 leaves 0 in place.
    if (current != 0) scenesArray[size_t(current)]->visible = false;
    current = i;
    returnScene(i).visible = true;
    showBackButton(i != 0);
    // Each change of scene resets this, so a scene whose back button should lead anywhere but to
    // scene 0 must set backScene after showScene.
    backScene = 0;
}

void simpleLevel::addItem(ItemId item) {
    playSound("take");
    // The lowest empty slot is taken, so a gap left by a used item is filled before later slots.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (itemsContainer[size_t(slot)] != noItem.id) continue;
        itemsContainer[size_t(slot)] = item.id;
        ui->setContainer(slot, item.id);
        return;
    }
    // The slots hold as many items as there are slots; no level hands out one more.
    logError("level " + std::to_string(levelNumber + 1) + ": item " + std::to_string(item.id) + " found the inventory full");
}

// With nothing in hand the tapped item is picked up, and a tap on the selected slot puts it down.
// A tap on another slot joins the two items if they form a pair; otherwise the selection moves to
// the tapped slot.
void simpleLevel::selectItem(int slot) {
    playSound("click");
    const ItemId tapped{itemsContainer.at(size_t(slot))};
    if (selectedItem.item == noItem) {
        selectedItem = {slot, tapped};
        ui->selectContainer(slot, true);
        return;
    }
    if (slot == selectedItem.container) {
        unselectCurrentItem();
        return;
    }
    for (auto& c : itemsCombinations) {
        // Either item may be tapped first.
        bool match = (c.item1 == tapped && c.item2 == selectedItem.item) || (c.item2 == tapped && c.item1 == selectedItem.item);
        if (!match) continue;
        // A pair registered with noItem as its result joins nothing; the tap then just moves the
        // selection.
        if (c.result == noItem) break;
        // Copied because c refers into itemsCombinations, and the callback may add pairs to that
        // list while it runs.
        auto follow = c.f;
        const ItemId result = c.result;
        int selectedSlot = selectedItem.container;
        // Both slots are emptied before the result is added, so there is room for it even in a
        // full inventory. A bulb in slot 0 and a socket in slot 1 leave the result in slot 0 and
        // slot 1 empty.
        removeFromSlot(slot);
        removeFromSlot(selectedSlot);
        unselectCurrentItem();
        addItem(result);
        if (follow) follow();
        return;
    }
    unselectCurrentItem();
    selectedItem = {slot, tapped};
    ui->selectContainer(slot, true);
}

void simpleLevel::unselectCurrentItem() {
    if (selectedItem.item == noItem) return;
    ui->selectContainer(selectedItem.container, false);
    selectedItem = {};
}

void simpleLevel::removeFromSlot(int slot) {
    playSound("place");
    ui->hintContainer(slot, false);
    itemsContainer[size_t(slot)] = noItem.id;
    ui->setContainer(slot, noItem.id);
}

void simpleLevel::removeSelectedItem() {
    if (selectedItem.container == kNoSlot) return;
    // The slot is emptied first, since unselectCurrentItem resets the container this line reads.
    removeFromSlot(selectedItem.container);
    unselectCurrentItem();
}

void simpleLevel::addItemCombination(ItemId a, ItemId b, ItemId result, std::function<void()> then) {
    // A setup that runs again registers its pairs again: each keeps its first place.
    std::uint64_t by = Clip::settingUp() ? Clip::settingUp()->serial() : 0;
    for (auto& c : itemsCombinations) {
        // Outside any setup by is 0, and the pair is simply appended. The order of a and b counts
        // here, although selectItem matches both ways and uses the first match it finds.
        if (by && c.registeredBy == by && c.item1 == a && c.item2 == b) {
            c.result = result;
            c.f = std::move(then);
            return;
        }
    }
    itemsCombinations.push_back({a, b, result, std::move(then), by});
}

Clip& simpleLevel::returnScene(int i) const {
    if (i < 0 || size_t(i) >= scenesArray.size())
        throw ArtError("level " + std::to_string(levelNumber + 1) + " has no scene index " + std::to_string(i));
    return *scenesArray[size_t(i)];
}

void simpleLevel::wrongScene(int i) const {
    throw ArtError("scene index " + std::to_string(i) + " of level " + std::to_string(levelNumber + 1) + " is " +
                   returnScene(i).name + ", not the scene the code expects");
}

void simpleLevel::hintContainer(int slot, bool on) { ui->hintContainer(slot, on); }
void simpleLevel::showBackButton(bool on) { ui->showBackButton(on); }

void simpleLevel::showTutorial(bool show, std::vector<std::string> lines, std::function<void()> then) {
    ui->showTutorial(show, std::move(lines), std::move(then));
}

void simpleLevel::passAnswer(StepId step) {
    const unsigned k = step.id;
    // A step already Hinted stays Hinted when the player then does it, so Done means done without
    // that hint. A step beyond the list is ignored.
    if (k < _curAnswerState.size() && _curAnswerState[k] == stepState::Unseen) _curAnswerState[k] = stepState::Done;
}

void simpleLevel::getAnswer(StepId step) {
    const unsigned k = step.id;
    // The reverse of passAnswer: a step already Done is not turned into Hinted.
    if (k < _curAnswerState.size() && _curAnswerState[k] == stepState::Unseen) _curAnswerState[k] = stepState::Hinted;
}

void simpleLevel::win() {
    // A late call from a handler that goes on after the level has ended changes nothing.
    if (!parent()) return;
    if (info->closingSound) playSound(info->closingSound);
    showBackButton(false);
    main::inst->winLevel(levelNumber);
}

// Up the tree: the controller forwards it to the root clip.
void simpleLevel::playSound(const std::string& name) {
    // Without a main as parent, as after the level is taken off the tree, the sound is dropped.
    if (auto* controller = dynamic_cast<main*>(parent())) controller->playSound(name);
}

}  // namespace fr
