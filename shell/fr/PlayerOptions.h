#pragma once
// The player's choices in the options window, kept in the store beside the save record.
#include <nlohmann/json.hpp>

namespace fr {

struct PlayerOptions {
    bool showTappable = false;
    int language = 2;  // 2 Chinese, 1 English

    // The stored options; a field missing is the default, a field of the wrong type or out
    // of range is the default too and makes `repaired` true.
    static PlayerOptions read(const nlohmann::json& stored, int defaultLanguage, bool& repaired);
    nlohmann::json json() const;
    bool operator==(const PlayerOptions&) const = default;
};

}  // namespace fr
