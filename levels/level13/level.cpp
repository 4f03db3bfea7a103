// The statue cave: six scenes; the stone door sounds itself, so the level closes quietly.
#include "fr/Levels.h"

static const fr::Levels::Register level(13, {.scenes = 6});
