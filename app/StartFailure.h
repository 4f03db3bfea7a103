#pragma once
// A start that fails: the detail goes to the log, and a player with a screen is told in a
// few words of the game's language before the game closes, rather than see it vanish.
#include <string>

#include "fr/Rules.h"

namespace fr {

struct StartNotice {
    std::string title;
    std::string message;
};

// The notice in the player's language.
StartNotice startFailureNotice(Language language);

// Logs the detail; with a screen to show it on, shows the notice and returns once the
// player has closed it.
void tellStartFailure(const std::string& detail, bool screen, Language language);

}  // namespace fr
