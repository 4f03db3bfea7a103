// The stone columns: four scenes; the gate grinds open on the stone door's sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level14 {

StepTexts stepTexts();  // steps.cpp

static const Levels::Register level(14, {.scenes = 4, .closingSound = "stone_door", .steps = stepTexts});

}  // namespace fr::level14
