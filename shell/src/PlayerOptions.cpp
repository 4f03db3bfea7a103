/*
 * Reads the player's stored options into a PlayerOptions and gives them back as JSON, field by
 * field, so that one damaged value costs only its own field.
 */
#include "fr/PlayerOptions.h"

namespace fr {

PlayerOptions PlayerOptions::read(const nlohmann::json& stored, Language defaultLanguage, bool& repaired) {
    PlayerOptions o;
    o.language = defaultLanguage;
    repaired = false;
    // Nothing stored yet counts as whole: the defaults come back and `repaired` stays false.
    if (stored.is_null()) return o;
    if (!stored.is_object()) {
        repaired = true;
        return o;
    }
    if (auto it = stored.find("showTappable"); it != stored.end()) {
        if (it->is_boolean()) o.showTappable = it->get<bool>();
        else repaired = true;
    }
    if (auto it = stored.find("language"); it != stored.end()) {
        if (it->is_number_integer() && (*it == int(Language::English) || *it == int(Language::Chinese)))
            o.language = Language(it->get<int>());
        else repaired = true;
    }
    return o;
}

nlohmann::json PlayerOptions::json() const { return {{"showTappable", showTappable}, {"language", int(language)}}; }

}  // namespace fr
