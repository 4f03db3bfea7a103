// The dark bar: seven scenes, and the door closes on "win".
#include "fr/Levels.h"

static const fr::Levels::Register level(8, {.scenes = 7, .closingSound = "win"});
