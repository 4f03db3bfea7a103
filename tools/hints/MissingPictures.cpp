#include "MissingPictures.h"

#include "fr/HintPicture.h"
#include "fr/TipsBoard.h"

namespace fr::hints {

std::vector<LevelGap> missingPictures(const std::filesystem::path& folder) {
    std::vector<LevelGap> out;
    for (int level = 0; level < 15; ++level) {
        LevelGap gap{level + 1, int(TipsBoard::answerAryEN()[size_t(level)].size()), {}};
        for (int m = 0; m < gap.steps; ++m) {
            std::string name = HintPicture::fileName(level, m);
            if (!std::filesystem::exists(folder / name)) gap.missing.push_back(name);
        }
        if (!gap.missing.empty()) out.push_back(std::move(gap));
    }
    return out;
}

}  // namespace fr::hints
