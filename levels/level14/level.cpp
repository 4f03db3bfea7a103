// The stone columns: four scenes; the gate grinds open on the stone door's sound.
#include "fr/Levels.h"

static const fr::Levels::Register level(14, {.scenes = 4, .closingSound = "stone_door"});
