#pragma once
// Errors go to SDL's log: the phone's log on Android, standard error on the desktop.
#include <string>

namespace fr {

// Points SDL's log at the platform's: on the desktop each message goes to standard error
// after the program's name, as a command's would. The runtime does it as it starts.
void useThePlatformLog();
void logError(const std::string& message);

}  // namespace fr
