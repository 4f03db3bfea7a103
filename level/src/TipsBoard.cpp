#include "fr/TipsBoard.h"

namespace fr {
namespace {

// Filled by the levels' registrations as their objects load, so held in a function: the
// registrations may run before this file's own statics would be built.
struct Tables {
    TipsBoard::Table chinese = TipsBoard::Table(kLevelCount);
    TipsBoard::Table english = TipsBoard::Table(kLevelCount);
    std::vector<std::string> sources = std::vector<std::string>(kLevelCount);
};

Tables& tables() {
    static Tables t;
    return t;
}

}  // namespace

const TipsBoard::Table& TipsBoard::answerAryCH() { return tables().chinese; }
const TipsBoard::Table& TipsBoard::answerAryEN() { return tables().english; }

const std::vector<std::string>& TipsBoard::steps(Language language, int levelIndex) {
    return (language == Language::Chinese ? answerAryCH() : answerAryEN()).at(size_t(levelIndex));
}

const std::string& TipsBoard::source(int levelIndex) { return tables().sources.at(size_t(levelIndex)); }

void TipsBoard::record(int levelIndex, StepTexts steps) {
    tables().chinese.at(size_t(levelIndex)) = std::move(steps.chinese);
    tables().english.at(size_t(levelIndex)) = std::move(steps.english);
    tables().sources.at(size_t(levelIndex)) = levelSource(steps.file);
}

}  // namespace fr
