#pragma once
// Errors go to SDL's log: the phone's log on Android, standard error on the desktop.
#include <cstddef>
#include <string>
#include <string_view>

namespace fr {

// Points SDL's log at the platform's: on the desktop each message goes to standard error
// after the program's name, as a command's would. The runtime does it as it starts.
void useThePlatformLog();
void logError(const std::string& message);

// A text from outside (a script line, an index entry) as a message shows it: control
// bytes written as \xNN, and cut after `most` bytes with a note of how long it was.
std::string readable(std::string_view text, std::size_t most = 160);

}  // namespace fr
