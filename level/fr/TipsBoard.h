#pragma once
// The walkthrough tables: each level's steps in Chinese and English, gathered from the
// levels' own folders.
#include <string>
#include <vector>

namespace fr {

class TipsBoard {
public:
    using Table = std::vector<std::vector<std::string>>;  // by level index, then step
    static const Table& answerAryCH();
    static const Table& answerAryEN();
    // The steps of a level in a language (2 Chinese, 1 English).
    static const std::vector<std::string>& steps(int language, int levelIndex);

    // A level's folder registers its steps with one of these.
    struct Steps {
        Steps(int levelIndex, std::vector<std::string> chinese, std::vector<std::string> english);
    };
};

}  // namespace fr
