#pragma once
// The player's choices in the options window, kept in the store beside the save record.
#include <nlohmann/json.hpp>

#include "fr/Rules.h"

namespace fr {

struct PlayerOptions {
    bool showTappable = false;
    Language language = Language::Chinese;

    // The stored options; a field missing is the default, a field of the wrong type or out
    // of range is the default too and makes `repaired` true.
    static PlayerOptions read(const nlohmann::json& stored, Language defaultLanguage, bool& repaired);
    nlohmann::json json() const;
    bool operator==(const PlayerOptions&) const = default;
};

}  // namespace fr
