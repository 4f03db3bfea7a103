// The bamboo door room: seven scenes, and the bamboo door swings open on the wooden door's sound.
#include "fr/Levels.h"

static const fr::Levels::Register level(10, {.scenes = 7, .closingSound = "wooden_door"});
