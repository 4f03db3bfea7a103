#include "fr/Record.h"

#include <algorithm>

#include "fr/Store.h"

namespace fr {
namespace {

// The stored states as far as they are whole numbers from 0 to `highest`, the rest from
// the defaults: after the first damaged entry nothing stored is trusted. False when
// anything had to be filled in.
bool takeStates(const nlohmann::json& stored, int highest, const Record::States& defaults, Record::States& out) {
    out = defaults;
    const std::size_t found = stored.is_array() ? stored.size() : 0;
    std::size_t valid = 0;
    for (; valid < out.size() && valid < found; ++valid) {
        const auto& v = stored[valid];
        if (!v.is_number_integer() || v < 0 || v > highest) break;
        out[valid] = v.get<int>();
    }
    return valid == out.size() && found == out.size();
}

}  // namespace

Record Record::read(const nlohmann::json& saveGame, const nlohmann::json& tipsState, bool& repaired) {
    Record r;
    const bool levelsWhole = takeStates(saveGame, levelState::Done, firstSaveGame, r.saveGame);
    const bool tipsWhole = takeStates(tipsState, 1, firstTipsState, r.tipsState);
    repaired = !levelsWhole || !tipsWhole;
    for (std::size_t i = 0; i < r.saveGame.size(); ++i) {
        const bool reachable = i == 0 || r.saveGame[i - 1] == levelState::Done;
        if (reachable && r.saveGame[i] == levelState::Locked) {
            r.saveGame[i] = levelState::Open;
            repaired = true;
        }
    }
    return r;
}

void Record::raise(const Record& other) {
    for (std::size_t i = 0; i < saveGame.size(); ++i) {
        saveGame[i] = std::max(saveGame[i], other.saveGame[i]);
        tipsState[i] = std::max(tipsState[i], other.tipsState[i]);
    }
}

bool Record::saveTo(LocalStore& store) {
    store.set("saveGame", saveGame);
    store.set("tipsState", tipsState);
    return store.flush([&](const nlohmann::json& onDisk) {
        bool repaired = false;
        raise(read(onDisk.value("saveGame", nlohmann::json()), onDisk.value("tipsState", nlohmann::json()), repaired));
        store.set("saveGame", saveGame);
        store.set("tipsState", tipsState);
    });
}

}  // namespace fr
