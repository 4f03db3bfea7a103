// The storeroom: six scenes, and the ceiling hatch opens on the wooden door's sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level07 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(7, {.scenes = 6, .closingSound = "wooden_door",
                                        .steps = stepTexts, .copies = copies});

}  // namespace fr::level07
