#pragma once
// Which hint pictures a folder lacks: a level without its walkthrough has none, and
// its hint window shows the step text alone.
#include <filesystem>
#include <string>
#include <vector>

namespace fr::hints {

struct LevelGap {
    int level;                          // the level number, 1 to 15
    int steps;                          // its step count
    std::vector<std::string> missing;   // the picture names it lacks, in step order
};

// The levels that lack a picture, in level order.
std::vector<LevelGap> missingPictures(const std::filesystem::path& folder);

}  // namespace fr::hints
