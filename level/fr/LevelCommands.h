#pragma once
// The playtest commands of the level framework.
#include "fr/Playtest.h"

namespace fr {

class simpleLevel;

// "level N", "select ITEM", "expect scene", "expect items", "expect selected",
// "expect answers".
void addLevelCommands(Playtest& playtest);

// The level the controller shows, if any: what the commands, the tools and the tests look at.
simpleLevel* runningLevel();

}  // namespace fr
