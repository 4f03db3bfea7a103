// The storeroom: six scenes, and the ceiling hatch opens on the wooden door's sound.
#include "fr/Levels.h"

static const fr::Levels::Register level(7, {.scenes = 6, .closingSound = "wooden_door"});
