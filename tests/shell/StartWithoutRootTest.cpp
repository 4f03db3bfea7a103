// Art that lacks the root clip's controller, or a window's art, stops the start with a
// fault naming it; a package without its art index stops it naming the index.
#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "PackageCopy.h"

namespace fr {
namespace {

// A package whose art index leaves out one art file.
struct PackageWithout {
    test::PackageCopy package{{"art.index"}};
    explicit PackageWithout(const std::string& artFile) {
        std::ifstream in(std::filesystem::path(build::buildAssets) / "art.index");
        std::ofstream out(package.root() / "art.index");
        for (std::string line; std::getline(in, line);)
            if (line != artFile) out << line << "\n";
    }
    RuntimeOptions options() const {
        RuntimeOptions o = appRuntimeOptions(true, package.root() / "store");
        o.assets = {package.root()};
        return o;
    }
};

TEST(StartWithoutRoot, MissingArtOfTheRootOrOfAWindowIsAnArtFaultAtStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"art/shell/GameRoot.svg", "GameRoot"},
        {"art/ui/TipBox.svg", "class \"TipBox\" has no art"},
    };
    for (auto [file, named] : cases) {
        SCOPED_TRACE(file);
        PackageWithout package(file);
        Runtime runtime(package.options());
        try {
            startGame(runtime, GameOptions{Language::Chinese});
            ADD_FAILURE() << "the game started without " << file;
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
        stopGame(runtime);
    }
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
