#pragma once
// One level while it is played: its scenes, the inventory and its combinations, the
// back button's target and the answer state of the walkthrough.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fr/Window.h"

namespace fr {

class ingame_menu_mc;

struct SelectedItem {
    int container = -1;  // the slot, or -1
    int item = -1;       // the item id, or -1
};

struct ItemCombination {
    int item1;
    int item2;
    int result;
    std::function<void()> f;
};

class simpleLevel : public LevelContainer {
public:
    static int sceneCount(int levelIndex);
    static std::string sceneClass(int levelIndex, int sceneIndex);
    static const char* closingSound(int levelIndex);

    ~simpleLevel() override;
    // Refuses a level whose scene classes are not built: ArtError naming the class.
    void prepare(int levelIndex) override;
    void setup() override;

    std::vector<Clip*> scenesArray;
    int current = 0;
    ingame_menu_mc* ui = nullptr;
    std::array<int, 5> itemsContainer{-1, -1, -1, -1, -1};
    SelectedItem selectedItem;
    std::vector<ItemCombination> itemsCombinations;
    int backScene = 0;
    std::vector<int> _curAnswerState;

    void showScene(int i);
    Clip& returnScene(int i) const { return *scenesArray.at(size_t(i)); }
    template <class T>
    T& returnScene(int i) const {
        return dynamic_cast<T&>(returnScene(i));
    }
    void addItem(int id);
    void selectItem(int slot);
    void unselectCurrentItem();
    void removeSelectedItem();
    void addItemCombination(int a, int b, int result, std::function<void()> then = {});
    void hintContainer(int slot, bool on = false);
    void showBackButton(bool on);
    void showTutorial(bool show, std::vector<std::string> lines, std::function<void()> then = {});
    void passAnswer(unsigned k);
    void getAnswer(unsigned k);
    std::vector<int>& getCurAnswerState() { return _curAnswerState; }
    void win();
    void playSound(const std::string& name);

    // The running level, if any (scenes reach their container here).
    static simpleLevel* running();

private:
    void removeFromSlot(int slot);
};

}  // namespace fr
