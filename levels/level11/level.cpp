// The campfire: seven scenes, and the way out through the blasted cave makes no sound of its own.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level11 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(11, {.scenes = 7, .steps = stepTexts, .copies = copies});

}  // namespace fr::level11
