// The elephant room: seven scenes, and the door opens on "win".
#include "fr/Levels.h"
#include "names.h"

namespace fr::level06 {

StepTexts stepTexts();  // steps.cpp

static const Levels::Register level(6, {.scenes = 7, .closingSound = "win", .steps = stepTexts});

}  // namespace fr::level06
