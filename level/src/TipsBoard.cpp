#include "fr/TipsBoard.h"

namespace fr {
namespace {

constexpr int kLevels = 15;

// Filled by the levels' own folders as their objects load, so held in a function: the
// registrations may run before this file's own statics would be built.
struct Tables {
    TipsBoard::Table chinese = TipsBoard::Table(kLevels);
    TipsBoard::Table english = TipsBoard::Table(kLevels);
};

Tables& tables() {
    static Tables t;
    return t;
}

}  // namespace

const TipsBoard::Table& TipsBoard::answerAryCH() { return tables().chinese; }
const TipsBoard::Table& TipsBoard::answerAryEN() { return tables().english; }

const std::vector<std::string>& TipsBoard::steps(int language, int levelIndex) {
    return (language == 2 ? answerAryCH() : answerAryEN()).at(size_t(levelIndex));
}

TipsBoard::Steps::Steps(int levelIndex, std::vector<std::string> chinese, std::vector<std::string> english) {
    tables().chinese.at(size_t(levelIndex)) = std::move(chinese);
    tables().english.at(size_t(levelIndex)) = std::move(english);
}

}  // namespace fr
