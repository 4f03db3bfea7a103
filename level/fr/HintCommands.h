#pragma once
// The playtest commands of the hint system.
#include "fr/Playtest.h"

namespace fr {

// "expect hint WINDOW M|none" and "expect tips V ...".
void addHintCommands(Playtest& playtest);

}  // namespace fr
