// The fireplace room: nine scenes, and the door opens without a closing sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level05 {

StepTexts stepTexts();  // steps.cpp

static const Levels::Register level(5, {.scenes = 9, .steps = stepTexts});

}  // namespace fr::level05
