#pragma once
// Copies: a part that shows the same object as a part of another scene, such as the room's
// small copy of a close-up's lock or a close-up's view of something that stands in the room.
// A level lists its copies in one table, its copies.cpp, registered with the level; while the
// level runs, each copy is shown or hidden as its original itself is (in its parent's frame and
// visible), stands at its original's frame, is turned as far as it and, for a text, reads what it
// reads, after every tap, timer and frame, with no code per copy. The copy's art names its original too
// (data-copy-of="scene07_1/yashik_mc"), so a copy drawn but left out of the table is found.
#include <initializer_list>
#include <string>
#include <vector>

#include "fr/Levels.h"
#include "fr/Scene.h"

namespace fr {

// Both parts name their scene: {in(Drum, "yashik_mc"), in(Room, "yashik_mc")}. A name may
// go down into a clip: in(Box, "p_mc/lock_mc").
struct Copy {
    Part copy;
    Part of;
};

// A level's table, as its copies.cpp returns it: `return {{in(...), in(...)}, ...};`. Where it
// is written is kept, so that a row naming no part of the level names the file.
struct CopyTable {
    CopyTable(std::initializer_list<Copy> rows, const char* file = __builtin_FILE()) : rows(rows), file(file) {}
    std::vector<Copy> rows;
    const char* file;
};

class Copies {
public:
    // The table of a level by index; empty for a level with no copies.
    static std::vector<Copy>& of(int levelIndex);

    // The running level's copies follow their originals from now until it ends.
    static void follow(simpleLevel& level);

    // A copy that does not stand as its original, or one drawn as a copy that the table
    // lacks, named with its original; empty when every copy of the level agrees.
    static std::string disagreement(simpleLevel& level);

private:
    friend struct Levels::Register;
    static void record(int levelIndex, CopyTable table);
};

}  // namespace fr
