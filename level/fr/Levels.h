#pragma once
// What the framework needs to know of each level, registered once from the level's own
// folder: its scenes, its closing sound, its hint notice, its walkthrough steps and its
// table of copies.
#include <string>
#include <vector>

#include "fr/Names.h"

namespace fr {

struct CopyTable;  // fr/Copies.h

// A level's walkthrough steps, one text a step in each language, in the order of its Step
// enum; `count` is that enum's StepCount, which both lists must match. Where they are
// written (steps.cpp) is kept, so that a text that does not fit names its line.
struct StepTexts {
    template <NamesOf<StepKind> E>
    StepTexts(E count, std::vector<std::string> chinese, std::vector<std::string> english,
              const char* file = __builtin_FILE())
        : count(unsigned(count)), chinese(std::move(chinese)), english(std::move(english)), file(file) {}
    unsigned count;
    std::vector<std::string> chinese;
    std::vector<std::string> english;
    const char* file;
};

struct LevelInfo {
    int scenes = 0;                           // sceneNN_1 to sceneNN_N
    const char* closingSound = nullptr;       // played by win(); none for a quiet exit
    bool hintNotice = false;                  // the "hints are free" notice under the help button
    StepTexts (*steps)() = nullptr;           // the level's steps.cpp
    CopyTable (*copies)() = nullptr;          // the level's copies.cpp; none for a level without
};

// A source file of a level as the compiler was given it, from the source root on:
// "levels/level02/steps.cpp".
std::string levelSource(const char* file);

class Levels {
public:
    // The level of that index, or null while its folder is not built.
    static const LevelInfo* find(int levelIndex);

    // A level's folder registers itself with one of these, by its level number. A level
    // with no scenes, or whose step texts do not match its steps in number, is refused.
    struct Register {
        Register(int levelNumber, LevelInfo info);
    };
};

}  // namespace fr
