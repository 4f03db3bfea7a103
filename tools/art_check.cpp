// art-check [FOLDER]: every fault of the game's art, as FILE:LINE: what is wrong. Without
// a folder it checks the packaged art, listed by its index, and also lists the hint
// pictures the build has not made, for information. A folder is checked whole, each of
// its .svg files named by its path inside it.
#include <algorithm>
#include <iostream>

#include <SDL_ttf.h>

#include "BuildSettings.h"
#include "fr/ArtCheck.h"
#include "fr/Assets.h"
#include "fr/Fonts.h"
#include "hints/MissingPictures.h"

namespace {

void reportHintPictures() {
    const std::filesystem::path folder = std::filesystem::path(fr::build::buildAssets) / "hints";
    for (auto& gap : fr::hints::missingPictures(folder)) {
        std::cout << "art-check: hint pictures of level " << gap.level << ": ";
        if (int(gap.missing.size()) == gap.pictures) {
            std::cout << "none of " << gap.pictures << " made, its hints show their text alone\n";
            continue;
        }
        std::cout << "missing";
        for (auto& name : gap.missing) std::cout << " " << name;
        std::cout << "\n";
    }
}

std::vector<std::string> svgFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".svg")
            files.push_back(e.path().lexically_relative(folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string checked;
    try {
        if (argc > 1) {
            fr::Assets::setRoots({argv[1], fr::build::assetRoot});
            files = svgFilesIn(argv[1]);
            checked = argv[1];
        } else {
            fr::Assets::setRoots({fr::build::assetRoot});
            files = fr::AssetIndex::read().under("art");
            checked = std::string(fr::build::assetRoot) + "/art";
        }
    } catch (const std::exception& e) {
        std::cout << "art-check: " << e.what() << "\n";
        return 1;
    }
    // Texts are measured with the game's own font.
    std::string why = "SDL_ttf does not start";
    if (TTF_Init() != 0 || !fr::Fonts::open(fr::build::font, &why)) {
        std::cout << "art-check: the font " << fr::build::font << " cannot be read: " << why << "\n";
        return 1;
    }
    auto faults = fr::checkArt(files);
    fr::Fonts::close();
    TTF_Quit();
    for (auto& f : faults) std::cout << f.message() << "\n";
    if (faults.empty()) std::cout << "art-check: " << checked << ": no faults\n";
    if (argc <= 1) reportHintPictures();
    return faults.empty() ? 0 : 1;
}
