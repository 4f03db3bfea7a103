// The fireplace room: nine scenes, and the door opens without a closing sound.
#include "fr/Levels.h"

static const fr::Levels::Register level(5, {.scenes = 9});
