/*
 * Common ground of the windows that show a walkthrough step: begin() wires the close button and
 * finds the level with its step texts, and showStep() puts up one step's picture with its line
 * beneath. begin() has to return true before showStep() may run, since showStep() reads the level
 * number from the level it found. The line's style comes from textFormat(), which the registered
 * list of step texts uses as well, so a change of size or width there applies to both.
 */
#include "fr/HintWindow.h"

#include "fr/ArtCheck.h"
#include "fr/Buttons.h"
#include "fr/GameRoot.h"
#include "fr/HintPicture.h"
#include "fr/TextField.h"
#include "fr/TipsBoard.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr {

// Every step's line, in both languages, fits the room under the picture.
static const ShownTexts::Register stepLines({"the hint windows' step line", [] {
                                                 std::vector<std::string> lines;
                                                 for (auto* table : {&TipsBoard::answerAryCH(), &TipsBoard::answerAryEN()})
                                                     for (auto& level : *table) lines.insert(lines.end(), level.begin(), level.end());
                                                 return lines;
                                             },
                                             HintWindow::textFormat()});

TextStyle HintWindow::textFormat() {
    TextStyle format;
    format.size = 15;
    format.color = 0x000000;
    format.width = 430;
    format.height = 70;  // three lines, down to the parchment's edge
    format.wordWrap = true;
    return format;
}

bool HintWindow::begin() {
    makeButton(clip("btn_close"));
    clip("btn_close").onTap([] {
        GameRoot::get().playSound("stone_broken");
        main::inst->removeWindow();
    });
    // Without a simpleLevel in the arguments the cast gives null, and false tells the caller's
    // setup to stop.
    level = dynamic_cast<simpleLevel*>(args.level);
    if (!level) return false;
    curLevel = level->levelNumber + 1;
    steps = &TipsBoard::steps(main::inst->language, level->levelNumber);
    return true;
}

void HintWindow::showStep(int k, const std::string& line) {
    // The old picture is removed before the next is added, so paging never stacks two; the text
    // field is made once and reused.
    if (picture) removeChild(*picture);
    picture = &addChild(std::make_unique<HintPicture>(main::inst->language, level->levelNumber, k));
    picture->name = "picture";
    picture->mouseEnabled = false;
    picture->x = originX - picture->width() / 2;
    picture->y = originY - picture->height() / 2;
    if (!txt) {
        const TextStyle format = textFormat();
        txt = &addChild(std::make_unique<TextField>("", format));
        txt->name = "txt";
        txt->mouseEnabled = false;
        txt->x = originX - format.width / 2;
    }
    txt->text = line;
    // Placed anew for each step because picture heights can differ: with originY 200 and a picture
    // 300 high, the line starts at 200 + 150 + 5 = 355.
    txt->y = originY + picture->height() / 2 + 5;
}

}  // namespace fr
