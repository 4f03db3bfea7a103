// The cabin: the sliders' uneven stops read from the art, and the jump through the open
// door, which needs level 5's first scene (stood in for as missing, so the level is refused
// by name and level 4 is already marked done).
#include <gtest/gtest.h>

#include <sstream>

#include "GameFixture.h"
#include "fr/Classes.h"
#include "fr/simpleLevel.h"
#include "names.h"

namespace fr::level04 {
namespace {

double placed(const Clip& scene, const std::string& name) {
    const Symbol& art = *scene.art();
    return art.children[size_t(art.childIndex(name))].placement.ty;
}

TEST(Level04, SlidersStepTwoEighthsThenOneEighthDownAndWrapToTheTop) {
    test::Game game;
    simpleLevel& level = game.startLevel(4);
    level.showScene(Panel);
    game.stage().settle();
    Clip& panel = level.returnScene(Panel);
    double top = placed(panel, "q1"), bottom = placed(panel, "q5");
    ASSERT_LT(top, bottom);
    Clip& slider = panel.clip("q2");
    EXPECT_EQ(slider.y, top) << "every slider starts at the top stop";
    EXPECT_EQ(panel.clip("q5").y, top);
    std::vector<double> seen, expected;
    for (int k = 2; k <= 7; ++k) expected.push_back(top + (bottom - top) * k / 8);
    expected.push_back(bottom);
    expected.push_back(top);
    Point at = slider.stageBounds().centre();
    for (size_t tap = 0; tap < expected.size(); ++tap) {
        at = slider.stageBounds().centre();
        game.stage().pointerDown(at);
        game.stage().pointerUp(at);
        seen.push_back(slider.y);
    }
    EXPECT_EQ(seen, expected);
}

TEST(Level04, TheJumpWithTheParachuteMarksTheCabinDoneAndStartsLevel5) {
    test::ScriptedGame game;
    Classes::StandIn missing("scene05_1", {});
    // The walkthrough ends at the door or goes through it; up to the door it passes.
    const std::string played = test::walkthroughBefore(4, "tap level/scene04_1/gotoWin");
    std::ostringstream err;
    ASSERT_EQ(game.playtest.run(played, "walkthrough.play", err), 0) << err.str();
    game.takeSounds();

    std::ostringstream exitErr;
    EXPECT_EQ(game.playtest.run("expect selected 1\ntap level/scene04_1/gotoWin\n", "exit.play", exitErr), 1);
    EXPECT_NE(exitErr.str().find("scene05_1"), std::string::npos) << exitErr.str();
    for (const std::string& sound : game.takeSounds())
        EXPECT_TRUE(sound != "win" && sound != "wooden_door" && sound != "open_door") << "the cabin closes quietly: " << sound;
    EXPECT_EQ(game.controller().saveGame[3], levelState::Done);
    EXPECT_EQ(game.controller().saveGame[4], levelState::Open);
}

}  // namespace
}  // namespace fr::level04
