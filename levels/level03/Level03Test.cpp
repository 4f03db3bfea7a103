// The gate of level 3 ends the level; with level 4's first scene missing the next level
// is refused by name, and nothing of level 3 is lost on the way.
#include <gtest/gtest.h>

#include <sstream>

#include "GameFixture.h"
#include "fr/Classes.h"

namespace fr {
namespace {

TEST(Level03, TheOpenGateSoundsDoorsAndMarksTheLevelDone) {
    test::ScriptedGame game;
    // The walkthrough runs on through the gate into level 4, here taken away.
    Classes::StandIn missing("scene04_1", {});
    std::ostringstream err;
    EXPECT_EQ(game.playtest.run(test::walkthroughText(3), "walkthrough.play", err), 1);
    // Level 4 is refused by name at the gate's tap, and nothing of level 3 was lost on the way.
    EXPECT_NE(err.str().find("tap level/scene03_1/gotoWin"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("scene04_1"), std::string::npos) << err.str();
    std::vector<std::string> heard = game.takeSounds();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()), (std::vector<std::string>{"open_door", "wooden_door"}));
    EXPECT_EQ(game.controller().saveGame[2], levelState::Done);
    EXPECT_EQ(game.controller().saveGame[3], levelState::Open);
    EXPECT_EQ(game.controller().currentWindow, "level");
}

}  // namespace
}  // namespace fr
