// A level's pictures go when the level ends: back on the title, the textures held are
// the title's, not the level's, and the art library has let go of the level's art.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace fr {
namespace {

TEST(LevelPictures, GoWhenTheLevelEnds) {
    test::Game game;
    // Counted once the workers are done: the windows the title opens are held ahead too.
    auto drawnAndMade = [&] {
        game.runtime->render(true);
        game.runtime->canvas().settle();
        game.runtime->render(true);
    };
    drawnAndMade();
    const std::size_t title = game.runtime->canvas().heldBytes();
    game.controller().showLevel(0);
    game.stage().settle();
    game.runtime->render(true);
    game.runtime->canvas().settle();
    game.runtime->render(true);
    ASSERT_GT(game.runtime->canvas().heldBytes(), title * 2) << "the level's scenes are held ahead";
    ASSERT_TRUE(game.runtime->art().read("scene01_1"));
    game.controller().showWindow("cover", true, {}, false);
    game.stage().settle();
    drawnAndMade();
    EXPECT_LE(game.runtime->canvas().heldBytes(), title * 3 / 2);
    EXPECT_FALSE(game.runtime->art().read("scene01_1")) << "its text and hit masks went with it";
    EXPECT_TRUE(game.runtime->art().read("cover_mc"));
}

}  // namespace
}  // namespace fr
