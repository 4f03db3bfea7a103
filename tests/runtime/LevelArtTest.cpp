// A level's art is read when it is first asked for: the library starts with the rest, and
// a fault in a level's file is found then, with its file and line.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "fr/Art.h"
#include "fr/Assets.h"

namespace fr {
namespace {

TEST(LevelArt, IsReadWhenFirstAskedForWithItsFaults) {
    test::TempFolder folder;
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
    std::filesystem::create_directories(folder.path() / "art/levels/level01");
    std::filesystem::create_directories(folder.path() / "art/ui");
    test::writeBytes(folder.path() / "art/ui/panel.svg", svg + "<rect width=\"9\" height=\"9\"/>\n</svg>\n");
    test::writeBytes(folder.path() / "art/levels/level01/room.svg",
                     svg + "<g id=\"p\" data-symbol=\"panel\"/>\n<g id=\"d\" data-symbol=\"door\"/>\n</svg>\n");
    test::writeBytes(folder.path() / "art/levels/level01/door.svg", svg + "<path d=\"M0 0Z5\"/>\n</svg>\n");
    Assets::setRoots({folder.path()});
    ArtLibrary art({"art/levels/level01/door.svg", "art/levels/level01/room.svg", "art/ui/panel.svg"});
    EXPECT_TRUE(art.faults().empty());
    EXPECT_TRUE(art.read("panel"));
    EXPECT_FALSE(art.read("room"));
    EXPECT_TRUE(art.has("room"));
    try {
        art.symbol("room");
        FAIL() << "the door's fault is the room's too";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("door.svg:2: "), std::string::npos) << e.what();
    }
    EXPECT_FALSE(art.read("room"));
    EXPECT_THROW(art.symbol("room"), ArtError) << "asked again, still a fault";
}

}  // namespace
}  // namespace fr
