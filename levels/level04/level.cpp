// The cabin: seven scenes; the player jumps with the parachute, so no door sounds.
#include "fr/Levels.h"

static const fr::Levels::Register level(4, {.scenes = 7});
