// The pulley room: six scenes, and the gate slides open on the wooden door's sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level03 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(3, {.scenes = 6, .closingSound = "wooden_door",
                                        .steps = stepTexts, .copies = copies});

}  // namespace fr::level03
