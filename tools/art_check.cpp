// art-check [FOLDER]: every fault of the game's art, as FILE:LINE: what is wrong. On the
// shipped art it also lists the hint pictures the build has not made, for information.
#include <iostream>

#include "BuildSettings.h"
#include "fr/ArtCheck.h"
#include "hints/MissingPictures.h"

namespace {

void reportHintPictures() {
    const std::filesystem::path folder = std::filesystem::path(fr::build::buildAssets) / "hints";
    for (auto& gap : fr::hints::missingPictures(folder)) {
        std::cout << "art-check: hint pictures of level " << gap.level << ": ";
        if (int(gap.missing.size()) == gap.steps) {
            std::cout << "none of " << gap.steps << " made, its hints show their text alone\n";
            continue;
        }
        std::cout << "missing";
        for (auto& name : gap.missing) std::cout << " " << name;
        std::cout << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::path(fr::build::sourceAssets) / "art";
    auto faults = fr::checkArt(folder);
    for (auto& f : faults) std::cout << f.message() << "\n";
    if (faults.empty()) std::cout << "art-check: " << folder.string() << ": no faults\n";
    if (argc <= 1) reportHintPictures();
    return faults.empty() ? 0 : 1;
}
