/*
 * Shows one hint step as a centred picture with its line of text below. The begin method finds the
 * level and its steps in the player's language, and must have returned true before showStep, which
 * reads the level. The step lines of both languages are also registered together with the window's
 * text format, so that their fit can be checked.
 */
#include "fr/HintWindow.h"

#include "fr/ArtCheck.h"
#include "fr/Buttons.h"
#include "fr/HintPicture.h"
#include "fr/TextField.h"
#include "fr/TipsBoard.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr {

namespace {

// Every step's line, in both languages, in one list: the level's steps.cpp writes each.
struct StepLine {
    const std::string* text;
    int levelIndex;
};
// The order is fixed, Chinese levels then English, because the check's index i is looked up in a
// freshly built list to find its source.
std::vector<StepLine> stepLines() {
    std::vector<StepLine> lines;
    for (auto* table : {&TipsBoard::answerAryCH(), &TipsBoard::answerAryEN()})
        for (size_t level = 0; level < table->size(); ++level)
            for (auto& text : (*table)[level]) lines.push_back({&text, int(level)});
    return lines;
}

// Every step's line fits the room under the picture.
const ShownTexts::Register stepLinesFit({.field = "the hint windows' step line",
                                         .texts =
                                             [] {
                                                 std::vector<std::string> texts;
                                                 for (auto& line : stepLines()) texts.push_back(*line.text);
                                                 return texts;
                                             },
                                         .format = HintWindow::textFormat(),
                                         .source = [](size_t i) { return TipsBoard::source(stepLines().at(i).levelIndex); }});

}  // namespace

TextStyle HintWindow::textFormat() {
    TextStyle format;
    format.size = 15;
    format.color = 0x000000;
    format.width = 430;
    format.height = 70;  // three lines, down to the parchment's edge
    format.wordWrap = true;
    return format;
}

// Without a simpleLevel in args it returns false, with the close button already wired and level
// null.
bool HintWindow::begin() {
    makeButton(clip("btn_close"), [] {
        main::inst->playSound("stone_broken");
        main::inst->removeWindow();
    });
    level = dynamic_cast<simpleLevel*>(args.level);
    if (!level) return false;
    curLevel = level->levelNumber + 1;
    steps = &TipsBoard::steps(main::inst->language, level->levelNumber);
    return true;
}

// k counts from 0. The old picture is replaced, while the text field is made once and then reused.
void HintWindow::showStep(int k, const std::string& line) {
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
    // A picture 200 high spans 100 each way from originY, so the line starts at originY plus 105.
    txt->y = originY + picture->height() / 2 + 5;
}

}  // namespace fr
