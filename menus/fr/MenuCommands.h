#pragma once
// The playtest commands of the menus.
#include "fr/Playtest.h"

namespace fr {

// "expect volumes MUSIC EFFECTS".
void addMenuCommands(Playtest& playtest);

}  // namespace fr
