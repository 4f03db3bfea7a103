// The dark bar: seven scenes, and the door closes on "win".
#include "fr/Levels.h"
#include "names.h"

namespace fr::level08 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(8, {.scenes = 7, .closingSound = "win", .steps = stepTexts, .copies = copies});

}  // namespace fr::level08
