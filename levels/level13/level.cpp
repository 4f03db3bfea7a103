// The statue cave: six scenes; the stone door sounds itself, so the level closes quietly.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level13 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(13, {.scenes = 6, .steps = stepTexts, .copies = copies});

}  // namespace fr::level13
