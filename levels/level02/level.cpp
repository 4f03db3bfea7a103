// The fan room: eight scenes, the door closes on "win", and the hint notice shows here first.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level02 {

StepTexts stepTexts();  // steps.cpp
CopyTable copies();     // copies.cpp

static const Levels::Register level(2, {.scenes = 8, .closingSound = "win", .hintNotice = true,
                                        .steps = stepTexts, .copies = copies});

}  // namespace fr::level02
