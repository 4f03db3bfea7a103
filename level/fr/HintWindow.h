#pragma once
// What the hint window and the seen-hints window share: the level they were opened
// for, its steps in the player's language, and one step shown as its picture with its
// line of text below.
#include <string>
#include <vector>

#include "fr/Art.h"
#include "fr/Window.h"

namespace fr {

class HintPicture;
class simpleLevel;
class TextField;

class HintWindow : public Window {
public:
    static constexpr double originX = 491, originY = 258;  // where the picture is centred
    // The step line's format and box: 430 wide, centred under the picture.
    static TextStyle textFormat();

    simpleLevel* level = nullptr;
    int curLevel = 0;  // the level number, 1 to 15
    const std::vector<std::string>* steps = nullptr;
    HintPicture* picture = nullptr;
    TextField* txt = nullptr;

protected:
    // Arms btn_close and takes the level and its steps; false when opened without a level.
    bool begin();
    // Shows step k (from 0) with its line: the previous picture is taken off before the
    // next is loaded.
    void showStep(int k, const std::string& line);
};

}  // namespace fr
