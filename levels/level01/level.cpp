// The study, the guided first level: seven scenes and a quiet exit.
#include "fr/Levels.h"

static const fr::Levels::Register level(1, {.scenes = 7});
