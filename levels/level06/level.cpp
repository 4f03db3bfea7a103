// The elephant room: seven scenes, and the door opens on "win".
#include "fr/Levels.h"

static const fr::Levels::Register level(6, {.scenes = 7, .closingSound = "win"});
