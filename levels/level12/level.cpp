// The skulls: seven scenes; the stone door sounds as it opens, so the exit itself is quiet.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level12 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(12, {.scenes = 7, .steps = stepTexts, .copies = copies});

}  // namespace fr::level12
