#pragma once
// The picture of one walkthrough step, LVn_m.png, made at build time from the level's
// walkthrough. A level without one shows the step's text alone.
#include <string>

#include "fr/Picture.h"

namespace fr {

class HintPicture : public Picture {
public:
    // The picture of step index k (from 0) of the level with that index.
    HintPicture(int levelIndex, int k) : Picture(fileName(levelIndex, k)), file(fileName(levelIndex, k)) {}
    static std::string fileName(int levelIndex, int k) {
        return "LV" + std::to_string(levelIndex + 1) + "_" + std::to_string(k + 1) + ".png";
    }
    const std::string file;
};

}  // namespace fr
