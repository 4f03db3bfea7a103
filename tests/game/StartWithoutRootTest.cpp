// Art that lacks the root clip's controller stops the start with a fault naming it; a
// package without its art index stops it naming the index.
#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "PackageCopy.h"

namespace fr {
namespace {

TEST(StartWithoutRoot, MissingRootArtIsAnArtFault) {
    test::PackageCopy package({"art.index"});
    {
        std::ifstream in(std::filesystem::path(build::buildAssets) / "art.index");
        std::ofstream out(package.root() / "art.index");
        for (std::string line; std::getline(in, line);)
            if (line != "art/shell/GameRoot.svg") out << line << "\n";
    }
    RuntimeOptions options = appRuntimeOptions(true, package.root() / "store");
    options.assets = {package.root()};
    Runtime runtime(options);
    try {
        startGame(runtime, GameOptions{2});
        FAIL() << "the game started without its root art";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("GameRoot"), std::string::npos) << e.what();
    }
    stopGame(runtime);
}

TEST(StartWithoutRoot, APackageWithoutItsArtIndexStopsTheStartNamingIt) {
    test::PackageCopy package({"art.index"});
    RuntimeOptions options = appRuntimeOptions(true, package.root() / "store");
    options.assets = {package.root()};
    try {
        Runtime runtime(options);
        FAIL() << "the runtime started without an art index";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("art.index"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace fr
