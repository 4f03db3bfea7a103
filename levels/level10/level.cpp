// The bamboo door room: seven scenes, and the bamboo door swings open on the wooden door's sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level10 {

StepTexts stepTexts();  // steps.cpp

static const Levels::Register level(10, {.scenes = 7, .closingSound = "wooden_door", .steps = stepTexts});

}  // namespace fr::level10
