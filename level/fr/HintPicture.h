#pragma once
// The picture of one walkthrough step, made at build time from the level's walkthrough
// in each language. A picture that is the same in both languages is kept once,
// hints/LVn_m.png; one that differs (a speech box, a line of text) is in each language's
// folder, hints/LANG/LVn_m.png. A level without one shows the step's text alone.
#include <string>

#include "fr/Assets.h"
#include "fr/Picture.h"
#include "fr/Rules.h"

namespace fr {

class HintPicture : public Picture {
public:
    // The picture of step index k (from 0) of the level with that index, in the language.
    HintPicture(Language language, int levelIndex, int k) : HintPicture(seen(language, levelIndex, k)) {}

    static std::string fileName(int levelIndex, int k) {
        return "LV" + std::to_string(levelIndex + 1) + "_" + std::to_string(k + 1) + ".png";
    }
    // The folder of a language's pictures, inside the hints folder.
    static std::string languageFolder(Language language) { return language == Language::Chinese ? "zh" : "en"; }
    // The language's own picture, inside the hints folder: "en/LV1_1.png".
    static std::string path(Language language, int levelIndex, int k) {
        return languageFolder(language) + "/" + fileName(levelIndex, k);
    }
    // The picture both languages share, inside the hints folder: "LV4_2.png".
    static std::string sharedPath(int levelIndex, int k) { return fileName(levelIndex, k); }
    // What a player of the language sees: the language's own picture, else the shared
    // one. With neither in the assets, the language's own name.
    static std::string seen(Language language, int levelIndex, int k) {
        const std::string own = path(language, levelIndex, k), shared = sharedPath(levelIndex, k);
        return !Assets::has("hints/" + own) && Assets::has("hints/" + shared) ? shared : own;
    }

    const std::string file;  // inside the hints folder: "en/LV1_1.png" or "LV4_2.png"

private:
    explicit HintPicture(const std::string& name) : Picture(name), file(name) {}
};

}  // namespace fr
