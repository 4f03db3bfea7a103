/*
 * Looks on disk for the picture of each step of each level and gathers the names not found.
 */
#include "MissingPictures.h"

#include "fr/HintPicture.h"
#include "fr/TipsBoard.h"

namespace fr::hints {

std::vector<LevelGap> missingPictures(const std::filesystem::path& folder) {
    std::vector<LevelGap> out;
    for (int level = 0; level < kLevelCount; ++level) {
        LevelGap gap{level + 1, 0, {}};
        for (Language language : {Language::English, Language::Chinese}) {
            const int steps = int(TipsBoard::steps(language, level).size());
            // Steps count once per language, as missing names do, so missing grows to exactly this
            // total when a level has no pictures at all.
            gap.pictures += steps;
            for (int m = 0; m < steps; ++m) {
                std::string name = HintPicture::path(language, level, m);
                if (!std::filesystem::exists(folder / name) && !std::filesystem::exists(folder / HintPicture::sharedPath(level, m)))
                    gap.missing.push_back(name);
            }
        }
        if (!gap.missing.empty()) out.push_back(std::move(gap));
    }
    return out;
}

}  // namespace fr::hints
