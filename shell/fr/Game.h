#pragma once
// Starting the game on a running runtime.
#include "fr/Rules.h"
#include "fr/Runtime.h"

namespace fr {

struct GameOptions {
    Language language;
};

// Creates the root clip GameRoot on the stage and lets it play to the controller.
void startGame(Runtime& runtime, const GameOptions& options);
// Ends the game on the stage: everything taken off, platform state back to its start.
void stopGame(Runtime& runtime);

}  // namespace fr
