// The built asset folder is the package's layout: every shipped art file is in it, the
// same bytes, and in its index; nothing else is indexed.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildSettings.h"
#include "TempFolder.h"
#include "fr/Assets.h"
#include "fr/Files.h"

namespace fr {
namespace {

namespace fs = std::filesystem;

TEST(Package, EveryShippedArtFileIsPackedAndIndexed) {
    const fs::path source = fs::path(FR_SOURCE_DIR) / "assets";
    std::vector<std::string> shipped;
    for (auto& e : fs::recursive_directory_iterator(source / "art"))
        if (e.path().extension() == ".svg") shipped.push_back(e.path().lexically_relative(source).generic_string());
    std::sort(shipped.begin(), shipped.end());
    ASSERT_FALSE(shipped.empty());

    const auto roots = Assets::roots();
    Assets::setRoots({build::assetRoot});
    EXPECT_EQ(AssetIndex::read().files(), shipped);
    for (auto& file : shipped) EXPECT_EQ(Assets::read(file, sizeLimit::kArt), test::readBytes(source / file)) << file;
    EXPECT_EQ(Assets::read("channel.txt", sizeLimit::kChannel), test::readBytes(source / "channel.txt"));
    Assets::setRoots(roots);
}

}  // namespace
}  // namespace fr
