#pragma once
// The save record: the level states and hint flags, read from what the store holds and
// repaired where it is damaged.
#include <array>

#include <nlohmann/json.hpp>

#include "fr/Rules.h"

namespace fr {

class LocalStore;

struct Record {
    using States = std::array<int, kLevelCount>;
    static constexpr States firstSaveGame{levelState::Open};  // the rest locked
    static constexpr States firstTipsState{};

    States saveGame = firstSaveGame;
    States tipsState = firstTipsState;

    // The record of the stored values: the states up to the first one that is not a
    // state in range, the first start's values for the rest. Level 1 is never locked, nor
    // a level after a done one: the game can reach no such record. `repaired` says whether anything
    // differs from what was stored.
    static Record read(const nlohmann::json& saveGame, const nlohmann::json& tipsState, bool& repaired);

    // Takes in another game's progress: a level's state only rises (locked, open, done),
    // and a hint once seen stays seen.
    void raise(const Record& other);

    // Writes the record to the store, merged under its lock with what another game on
    // the same store saved since (read as a start would read it); this record becomes
    // the merged one. False when the write failed.
    bool saveTo(LocalStore& store);

    bool operator==(const Record&) const = default;
};

}  // namespace fr
