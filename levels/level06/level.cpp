// The elephant room: seven scenes, and the door opens on "win".
#include "fr/Levels.h"
#include "names.h"

namespace fr::level06 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(6, {.scenes = 7, .closingSound = "win", .steps = stepTexts, .copies = copies});

}  // namespace fr::level06
