// The fan room: eight scenes, the door closes on "win", and the hint notice shows here first.
#include "fr/Levels.h"

static const fr::Levels::Register level(2, {.scenes = 8, .closingSound = "win", .hintNotice = true});
