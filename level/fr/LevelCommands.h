#pragma once
// The playtest commands of the level framework.
#include "fr/Playtest.h"

namespace fr {

// "level N", "select ITEM", "expect scene", "expect items", "expect selected",
// "expect answers".
void addLevelCommands(Playtest& playtest);

}  // namespace fr
