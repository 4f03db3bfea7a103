// The campfire: seven scenes, and the way out through the blasted cave makes no sound of its own.
#include "fr/Levels.h"

static const fr::Levels::Register level(11, {.scenes = 7});
