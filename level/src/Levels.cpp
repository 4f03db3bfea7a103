/*
 * Keeps one entry per level, filled when a Register is constructed and read through find. A
 * registration is checked for scenes, steps and text counts before its step texts, copies and info
 * are recorded, so one that fails these checks leaves nothing behind.
 */
#include "fr/Levels.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "fr/Copies.h"
#include "fr/Rules.h"
#include "fr/TipsBoard.h"

namespace fr {
namespace {

// Held in a function: the levels' folders may register before this file's statics exist.
std::array<std::optional<LevelInfo>, kLevelCount>& table() {
    static std::array<std::optional<LevelInfo>, kLevelCount> levels;
    return levels;
}

}  // namespace

// Cuts at the last levels/, so /a/levels/x/b.cpp becomes levels/x/b.cpp; a path without it stays
// whole.
std::string levelSource(const char* file) {
    const std::string path = file;
    const size_t root = path.rfind("levels/");
    return root == std::string::npos ? path : path.substr(root);
}

// Takes an index from 0 and gives null for one out of range or not registered.
const LevelInfo* Levels::find(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= kLevelCount) return nullptr;
    auto& entry = table()[size_t(levelIndex)];
    return entry ? &*entry : nullptr;
}

Levels::Register::Register(int levelNumber, LevelInfo info) {
    const std::string level = "level " + std::to_string(levelNumber);
    if (levelNumber < 1 || levelNumber > kLevelCount || info.scenes < 1) throw std::logic_error(level + " registers no scenes");
    if (!info.steps) throw std::logic_error(level + " registers no steps");
    StepTexts steps = info.steps();
    for (auto [texts, language] : {std::pair{&steps.chinese, "Chinese"}, std::pair{&steps.english, "English"}})
        if (texts->size() != steps.count)
            throw std::logic_error(level + " has " + std::to_string(steps.count) + " steps but " +
                                   std::to_string(texts->size()) + " " + language + " step texts in " + steps.file);
    // Moved only now, since the checks above still read steps. Level 1 goes to index 0.
    TipsBoard::record(levelNumber - 1, std::move(steps));
    Copies::record(levelNumber - 1, info.copies ? info.copies() : CopyTable{});
    table()[size_t(levelNumber - 1)] = info;
}

}  // namespace fr
