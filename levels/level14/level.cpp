// The stone columns: four scenes; the gate grinds open on the stone door's sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level14 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(14, {.scenes = 4, .closingSound = "stone_door",
                                         .steps = stepTexts, .copies = copies});

}  // namespace fr::level14
