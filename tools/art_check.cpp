// art-check [FOLDER]: every fault of the game's art, as FILE:LINE: what is wrong.
#include <iostream>

#include "BuildSettings.h"
#include "fr/ArtCheck.h"

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::path(fr::build::sourceAssets) / "art";
    auto faults = fr::checkArt(folder);
    for (auto& f : faults) std::cout << f.message() << "\n";
    if (faults.empty()) std::cout << "art-check: " << folder.string() << ": no faults\n";
    return faults.empty() ? 0 : 1;
}
