// The study, the guided first level: seven scenes and a quiet exit.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level01 {

StepTexts stepTexts();  // steps.cpp

static const Levels::Register level(1, {.scenes = 7, .steps = stepTexts});

}  // namespace fr::level01
