#include "fr/Levels.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace fr {
namespace {

// Held in a function: the levels' folders may register before this file's statics exist.
std::array<std::optional<LevelInfo>, 15>& table() {
    static std::array<std::optional<LevelInfo>, 15> levels;
    return levels;
}

}  // namespace

const LevelInfo* Levels::find(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= 15) return nullptr;
    auto& entry = table()[size_t(levelIndex)];
    return entry ? &*entry : nullptr;
}

Levels::Register::Register(int levelNumber, LevelInfo info) {
    if (levelNumber < 1 || levelNumber > 15 || info.scenes < 1)
        throw std::logic_error("level " + std::to_string(levelNumber) + " registers no scenes");
    table()[size_t(levelNumber - 1)] = info;
}

}  // namespace fr
