// The title reads no level's art; a level's scenes are read when the level starts.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace fr {
namespace {

TEST(LevelArtWhenNeeded, TheTitleReadsNoLevelAndALevelOnlyItsOwn) {
    test::Game game;
    auto& art = game.runtime->art();
    EXPECT_TRUE(art.read("cover_mc"));
    EXPECT_FALSE(art.read("scene01_1"));
    game.controller().showLevel(1);
    game.stage().settle();
    EXPECT_TRUE(art.read("scene02_1"));
    EXPECT_FALSE(art.read("scene01_1"));
    EXPECT_FALSE(art.read("scene03_1"));
}

}  // namespace
}  // namespace fr
