// The mirror hall: seven scenes, the last of the game; the gate opens on the stone door's sound.
#include "fr/Levels.h"

static const fr::Levels::Register level(15, {.scenes = 7, .closingSound = "stone_door"});
