// The cabin: seven scenes; the player jumps with the parachute, so no door sounds.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level04 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(4, {.scenes = 7, .steps = stepTexts, .copies = copies});

}  // namespace fr::level04
