// Every level whose folder is built starts, sets up every scene and shows its main scene;
// a setup that runs again keeps one entry per combination it registers.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/Levels.h"
#include "fr/TipsBoard.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

TEST(LevelsBuild, EveryBuiltLevelSetsUpAllItsScenes) {
    int built = 0;
    for (int language : {2, 1}) {
        test::Game game(language);
        for (int index = 0; index < 15; ++index) {
            const LevelInfo* info = Levels::find(index);
            if (!info) continue;
            ++built;
            SCOPED_TRACE("level " + std::to_string(index + 1) + ", language " + std::to_string(language));
            game.controller().showLevel(index);
            game.stage().settle();
            game.stage().advanceFrames(1);
            simpleLevel* level = simpleLevel::running();
            ASSERT_NE(level, nullptr);
            ASSERT_EQ(level->levelNumber, index);
            ASSERT_EQ(level->scenesArray.size(), size_t(info->scenes));
            for (Clip* scene : level->scenesArray) EXPECT_FALSE(scene->setupPending()) << scene->name;
            EXPECT_TRUE(level->scenesArray[0]->shown());
            EXPECT_EQ(level->getCurAnswerState().size(), TipsBoard::steps(language, index).size());
            EXPECT_EQ(level->getCurAnswerState().size(), TipsBoard::steps(3 - language, index).size())
                << "both languages have the same steps";
        }
    }
    EXPECT_GE(built, 2 * 3) << "levels 1 to 3 are built";
}

// A clip on two frames (the hint notice's art, one frame a language) whose setup
// registers the same pairs each time, as a scene piece's would.
struct Recombining : Clip {
    simpleLevel* level = nullptr;
    void setup() override {
        level->addItemCombination(1, 2, 3);
        level->addItemCombination(2, 4, 5);
    }
};

TEST(LevelsBuild, ASetupRunAgainKeepsOneEntryPerCombination) {
    test::Game game;
    game.controller().showLevel(0);
    game.stage().settle();
    simpleLevel& level = *simpleLevel::running();
    size_t before = level.itemsCombinations.size();
    auto made = std::make_unique<Recombining>();
    made->level = &level;
    made->build(game.runtime->art().symbol("FreeTip"));
    Recombining& clip = level.addChild(std::move(made));
    game.stage().settle();
    clip.gotoAndStop(2);
    clip.gotoAndStop(1);
    clip.gotoAndStop(2);
    clip.gotoAndStop(1);
    ASSERT_EQ(level.itemsCombinations.size(), before + 2);
    EXPECT_EQ(level.itemsCombinations[before].result, 3);
    EXPECT_EQ(level.itemsCombinations[before + 1].result, 5);
}

}  // namespace
}  // namespace fr
