// The pulley room: six scenes, and the gate slides open on the wooden door's sound.
#include "fr/Levels.h"

static const fr::Levels::Register level(3, {.scenes = 6, .closingSound = "wooden_door"});
