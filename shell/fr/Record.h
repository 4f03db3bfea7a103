#pragma once
// The save record: the level states and hint flags, read from what the store holds and
// repaired where it is damaged.
#include <array>

#include <nlohmann/json.hpp>

namespace fr {

struct Record {
    using States = std::array<int, 15>;
    static constexpr States firstSaveGame{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr States firstTipsState{};

    States saveGame = firstSaveGame;
    States tipsState = firstTipsState;

    // The record of the stored values: the states up to the first one that is not a
    // state in range, the first start's values for the rest. Level 1 is never locked, nor
    // a level after a done one: the game can reach no such record. `repaired` says whether anything
    // differs from what was stored.
    static Record read(const nlohmann::json& saveGame, const nlohmann::json& tipsState, bool& repaired);

    bool operator==(const Record&) const = default;
};

}  // namespace fr
