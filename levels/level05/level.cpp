// The fireplace room: nine scenes, and the door opens without a closing sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level05 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(5, {.scenes = 9, .steps = stepTexts, .copies = copies});

}  // namespace fr::level05
