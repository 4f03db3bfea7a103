// The mirror hall: seven scenes, the last of the game; the gate opens on the stone door's sound.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level15 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(15, {.scenes = 7, .closingSound = "stone_door",
                                         .steps = stepTexts, .copies = copies});

}  // namespace fr::level15
