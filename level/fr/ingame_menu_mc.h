#pragma once
// The layer over a level's scenes: five inventory slots, the back, options, help and
// view buttons, the hint counter and the tutorial speech box.
#include <functional>
#include <string>
#include <vector>

#include "fr/Clip.h"
#include "fr/Rules.h"

namespace fr {

class simpleLevel;
class char_mc_451;

class ingame_menu_mc : public Clip {
public:
    simpleLevel* level = nullptr;  // given at creation
    unsigned useNum = 0;

    void setup() override;
    void setContainer(int slot, int item);
    void selectContainer(int slot, bool on);
    void hintContainer(int slot, bool on = false);
    void showBackButton(bool on = true);
    void showTutorial(bool show, std::vector<std::string> lines, std::function<void()> then);

    Clip& slot(int k) const { return clip("cont" + std::to_string(k + 1)); }
    char_mc_451& tutorial() const;

private:
    void help();
    void showViewButton();
    bool armed_[kSlotCount] = {};
};

}  // namespace fr
