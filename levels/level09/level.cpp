// The control room: six scenes, and the door closes on "win".
#include "fr/Levels.h"
#include "names.h"

namespace fr::level09 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(9, {.scenes = 6, .closingSound = "win", .steps = stepTexts, .copies = copies});

}  // namespace fr::level09
