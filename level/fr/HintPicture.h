#pragma once
// The picture of one walkthrough step, hints/LANG/LVn_m.png, made at build time from
// the level's walkthrough in each language. A level without one shows the step's text
// alone.
#include <string>

#include "fr/Picture.h"

namespace fr {

class HintPicture : public Picture {
public:
    // The picture of step index k (from 0) of the level with that index, in the
    // language (1 English, 2 Chinese).
    HintPicture(int language, int levelIndex, int k) : Picture(path(language, levelIndex, k)), file(path(language, levelIndex, k)) {}

    static std::string fileName(int levelIndex, int k) {
        return "LV" + std::to_string(levelIndex + 1) + "_" + std::to_string(k + 1) + ".png";
    }
    // The folder of a language's pictures, inside the hints folder.
    static std::string languageFolder(int language) { return language == 2 ? "zh" : "en"; }
    static std::string path(int language, int levelIndex, int k) {
        return languageFolder(language) + "/" + fileName(levelIndex, k);
    }

    const std::string file;  // inside the hints folder: "en/LV1_4.png"
};

}  // namespace fr
