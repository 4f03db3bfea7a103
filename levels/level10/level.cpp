// The bamboo door room: seven scenes, and the bamboo door swings open on the wooden door's sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level10 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(10, {.scenes = 7, .closingSound = "wooden_door",
                                         .steps = stepTexts, .copies = copies});

}  // namespace fr::level10
