// The skulls: seven scenes; the stone door sounds as it opens, so the exit itself is quiet.
#include "fr/Levels.h"

static const fr::Levels::Register level(12, {.scenes = 7});
