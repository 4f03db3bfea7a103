// The windows a screen's buttons open are rastered ahead while it shows, so the tap that
// opens one finds its art made; a screen that leaves takes its held windows with it.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace fr {
namespace {

// The frame after `open` draws the window it opened, with none of its art waited for.
int waitedForAfter(test::Game& game, const std::function<void()>& open) {
    game.runtime->render(true);
    game.runtime->canvas().settle();
    game.runtime->render(true);
    open();
    game.stage().settle();
    game.runtime->render(true);
    return game.runtime->canvas().waitedFor();
}

TEST(WindowsAhead, TheTitlesWindowsAndALevelsHintWindowAreMadeBeforeTheirTap) {
    test::Game game;
    EXPECT_EQ(waitedForAfter(game, [&] { game.controller().showWindow("lvl_select", true); }), 0) << "level select";
    EXPECT_EQ(waitedForAfter(game, [&] { game.controller().showWindow("cover", true); }), 0) << "back to the title";
    EXPECT_EQ(waitedForAfter(game, [&] { game.controller().showWindow("options"); }), 0) << "options over the title";
    game.startLevel(1);
    EXPECT_EQ(waitedForAfter(game, [&] { game.controller().showWindow("options_ingame"); }), 0) << "options in a level";
}

}  // namespace
}  // namespace fr
