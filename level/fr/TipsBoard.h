#pragma once
// The walkthrough tables: each level's steps in Chinese and English, gathered from the
// levels' registrations.
#include <string>
#include <vector>

#include "fr/Levels.h"
#include "fr/Rules.h"

namespace fr {

class TipsBoard {
public:
    using Table = std::vector<std::vector<std::string>>;  // by level index, then step
    static const Table& answerAryCH();
    static const Table& answerAryEN();
    // The steps of a level in a language.
    static const std::vector<std::string>& steps(Language language, int levelIndex);
    // The file that writes a level's steps, from the source root: "levels/level02/steps.cpp";
    // empty while the level is not built.
    static const std::string& source(int levelIndex);

private:
    friend struct Levels::Register;
    static void record(int levelIndex, StepTexts steps);
};

}  // namespace fr
