// Art that lacks the root clip's controller stops the start with a fault naming it.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace fr {
namespace {

namespace fs = std::filesystem;

TEST(StartWithoutRoot, MissingRootArtIsAnArtFault) {
    fs::path folder = fs::temp_directory_path() / ("fr-art-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    fs::copy(fs::path(FR_SOURCE_DIR) / "assets" / "art", folder / "art", fs::copy_options::recursive);
    fs::remove(folder / "art" / "shell" / "GameRoot.svg");
    {
        RuntimeOptions options = appRuntimeOptions(true, folder / "store");
        options.art = folder / "art";
        Runtime runtime(options);
        try {
            startGame(runtime, GameOptions{2});
            FAIL() << "the game started without its root art";
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find("GameRoot"), std::string::npos) << e.what();
        }
        stopGame(runtime);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace fr
