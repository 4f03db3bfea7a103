#pragma once
// The playtest commands of the game shell.
#include "fr/Playtest.h"

namespace fr {

// "expect window", "expect top", "expect levels", "expect saved", "expect events".
void addShellCommands(Playtest& playtest);

}  // namespace fr
