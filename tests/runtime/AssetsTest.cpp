// Assets by path relative to the roots, searched in order, and the art index.
#include "fr/Assets.h"
#include "fr/Files.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "fr/Art.h"

namespace fr {
namespace {

// The roots are process-wide, so saved copies them before the constructor body replaces them, and
// the destructor puts them back for the tests that follow.
struct AssetsTest : ::testing::Test {
    test::TempFolder front, back;
    std::vector<std::filesystem::path> saved = Assets::roots();
    AssetsTest() {
        std::filesystem::create_directories(front.path() / "hints");
        std::filesystem::create_directories(back.path() / "hints");
        // The same path holds different bytes in the two roots, so a read shows which root
        // answered.
        test::writeBytes(front.path() / "hints" / "both.png", "front");
        test::writeBytes(back.path() / "hints" / "both.png", "back");
        test::writeBytes(back.path() / "hints" / "back.png", "only back");
        Assets::setRoots({front.path(), back.path()});
    }
    ~AssetsTest() override { Assets::setRoots(saved); }
};

// The front root lacks back.png, so the search must go on to the second one. The path hints exists
// in both roots but is a folder, so read gives nullopt and has gives false.
TEST_F(AssetsTest, TheFirstRootHoldingAnAssetGivesIt) {
    struct Case {
        const char* asset;
        std::optional<std::string> bytes;
    } cases[] = {
        {"hints/both.png", "front"},
        {"hints/back.png", "only back"},
        {"hints/none.png", std::nullopt},
        {"hints", std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.asset);
        EXPECT_EQ(Assets::read(c.asset, sizeLimit::kPicture), c.bytes);
        EXPECT_EQ(Assets::has(c.asset), c.bytes.has_value()) << "a folder is no asset";
    }
}

TEST_F(AssetsTest, TheIndexListsFilesByFolderAndLevel) {
    // The CR of the first line must be stripped too, or level(4) would return a path ending in it.
    // Five paths remain once the blank line is dropped.
    test::writeBytes(back.path() / AssetIndex::kFile,
                     "art/levels/level04/scene04_1.svg\r\n"
                     "art/levels/level04/scene04_2.svg\n"
                     "\n"
                     "art/levels/level14/scene14_1.svg\n"
                     "art/menus/cover_mc.svg\n"
                     "artwork/sketch.svg\n");
    const AssetIndex index = AssetIndex::read();
    EXPECT_EQ(index.files().size(), 5u) << "blank lines are no files";
    EXPECT_EQ(index.level(4), (std::vector<std::string>{"art/levels/level04/scene04_1.svg",
                                                        "art/levels/level04/scene04_2.svg"}));
    EXPECT_EQ(index.level(14), std::vector<std::string>{"art/levels/level14/scene14_1.svg"});
    EXPECT_TRUE(index.level(1).empty());
    // Comparing bare prefixes would count artwork/sketch.svg as well and give 5. The folder may be
    // given with or without its closing slash.
    EXPECT_EQ(index.under("art").size(), 4u) << "artwork/ is another folder";
    EXPECT_EQ(index.under("art/menus/"), std::vector<std::string>{"art/menus/cover_mc.svg"});
}

TEST_F(AssetsTest, AMissingIndexIsAnArtErrorNamingIt) {
    try {
        AssetIndex::read();
        FAIL() << "an index was read from roots that hold none";
    } catch (const ArtError& e) {
        // back is searched last, and the message must hold the full path of the index there.
        EXPECT_NE(std::string(e.what()).find((back.path() / AssetIndex::kFile).string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace fr
