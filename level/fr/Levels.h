#pragma once
// What the framework needs to know of each level, registered from the level's own folder
// the way its walkthrough steps are.
#include <string>

namespace fr {

struct LevelInfo {
    int scenes = 0;                      // scene01_1 to scene01_N
    const char* closingSound = nullptr;  // played by win(); none for a quiet exit
    bool hintNotice = false;             // the "hints are free" notice under the help button
};

class Levels {
public:
    // The level of that index, or null while its folder is not built.
    static const LevelInfo* find(int levelIndex);

    // A level's folder registers itself with one of these.
    struct Register {
        Register(int levelNumber, LevelInfo info);
    };
};

}  // namespace fr
