// The control room: six scenes, and the door closes on "win".
#include "fr/Levels.h"

static const fr::Levels::Register level(9, {.scenes = 6, .closingSound = "win"});
