#pragma once
// One level while it is played: its scenes, the inventory and its combinations, the
// back button's target and the answer state of the walkthrough.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fr/Names.h"
#include "fr/Rules.h"
#include "fr/Window.h"

namespace fr {

class ingame_menu_mc;

struct SelectedItem {
    int container = kNoSlot;
    ItemId item = noItem;
};

struct ItemCombination {
    ItemId item1;
    ItemId item2;
    ItemId result;
    std::function<void()> f;
    std::uint64_t registeredBy = 0;  // the clip whose setup registered it
};

struct LevelInfo;

class simpleLevel : public LevelContainer {
public:
    static std::string sceneClass(int levelIndex, int sceneIndex);

    ~simpleLevel() override;
    // Refuses a level whose scene classes are not built: ArtError naming the class.
    void prepare(int levelIndex) override;
    void setup() override;

    std::vector<Clip*> scenesArray;
    int current = 0;
    ingame_menu_mc* ui = nullptr;
    // The item id in each slot, -1 for an empty one.
    std::array<int, kSlotCount> itemsContainer = [] {
        std::array<int, kSlotCount> slots;
        slots.fill(noItem.id);
        return slots;
    }();
    SelectedItem selectedItem;
    std::vector<ItemCombination> itemsCombinations;
    int backScene = 0;
    std::vector<int> _curAnswerState;

    void showScene(int i);
    // ArtError naming the level and the index when it has no such scene.
    Clip& returnScene(int i) const;
    // The scene as its class; ArtError naming the scene that is there instead.
    template <class T>
    T& returnScene(int i) const {
        auto* scene = dynamic_cast<T*>(&returnScene(i));
        if (!scene) wrongScene(i);
        return *scene;
    }
    void addItem(ItemId item);
    void selectItem(int slot);
    void unselectCurrentItem();
    void removeSelectedItem();
    void addItemCombination(ItemId a, ItemId b, ItemId result, std::function<void()> then = {});
    void hintContainer(int slot, bool on = false);
    void showBackButton(bool on);
    void showTutorial(bool show, std::vector<std::string> lines, std::function<void()> then = {});
    void passAnswer(StepId step);
    void getAnswer(StepId step);
    std::vector<int>& getCurAnswerState() { return _curAnswerState; }
    void win();
    void playSound(const std::string& name);


    const LevelInfo* info = nullptr;

private:
    void removeFromSlot(int slot);
    [[noreturn]] void wrongScene(int i) const;
};

}  // namespace fr
