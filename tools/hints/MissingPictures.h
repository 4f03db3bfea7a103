#pragma once
// Which hint pictures a folder lacks: a level without its walkthrough has none, and
// its hint window shows the step text alone.
#include <filesystem>
#include <string>
#include <vector>

namespace fr::hints {

struct LevelGap {
    int level;                          // the level number, 1 to 15
    int pictures;                       // its step count in both languages
    std::vector<std::string> missing;   // the pictures it lacks, "en/LV4_1.png", by language and step:
                                        // neither the language's own nor the shared one is there
};

// The levels that lack a picture, in level order.
std::vector<LevelGap> missingPictures(const std::filesystem::path& folder);

}  // namespace fr::hints
