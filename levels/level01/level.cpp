// The study, the guided first level: seven scenes and a quiet exit.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level01 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(1, {.scenes = 7, .steps = stepTexts, .copies = copies});

}  // namespace fr::level01
