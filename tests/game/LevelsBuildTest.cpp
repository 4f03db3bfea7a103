// Every level whose folder is built starts, sets up every scene and shows its main scene;
// a setup that runs again keeps one entry per combination it registers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "GameFixture.h"
#include "fr/LevelCommands.h"
#include "fr/Levels.h"
#include "fr/Rules.h"
#include "fr/TipsBoard.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

TEST(LevelsBuild, EveryBuiltLevelSetsUpAllItsScenes) {
    int built = 0;
    for (Language language : {Language::Chinese, Language::English}) {
        test::Game game(language);
        for (int index = 0; index < kLevelCount; ++index) {
            const LevelInfo* info = Levels::find(index);
            if (!info) continue;
            ++built;
            SCOPED_TRACE("level " + std::to_string(index + 1) + ", language " + std::to_string(int(language)));
            simpleLevel* level = &game.startLevel(index + 1);
            game.stage().advanceFrames(1);
            ASSERT_EQ(level, runningLevel());
            ASSERT_EQ(level->levelNumber, index);
            ASSERT_EQ(level->scenesArray.size(), size_t(info->scenes));
            for (Clip* scene : level->scenesArray) EXPECT_FALSE(scene->setupPending()) << scene->name;
            EXPECT_TRUE(level->scenesArray[0]->shown());
            EXPECT_EQ(level->getCurAnswerState().size(), TipsBoard::steps(language, index).size());
            EXPECT_EQ(level->getCurAnswerState().size(), TipsBoard::steps(otherThan(language), index).size())
                << "both languages have the same steps";
        }
    }
    EXPECT_GE(built, 2 * 3) << "levels 1 to 3 are built";
}

namespace refused {
enum Item { Lamp = 1 };
enum Step : unsigned { TakeLamp, OpenDoor, StepCount };
FR_NAMES(Item, Step)
}  // namespace refused

// A level whose step texts are not one a step, in either language, is refused, naming it.
TEST(LevelsBuild, StepTextsThatMissAStepAreRefused) {
    using refused::StepCount;
    const struct {
        std::vector<std::string> chinese, english;
        const char* why;
    } cases[] = {
        {{"拿灯。"}, {"Take the lamp.", "Open the door."}, "level 15 has 2 steps but 1 Chinese step texts"},
        {{"拿灯。", "开门。"}, {"Take the lamp."}, "level 15 has 2 steps but 1 English step texts"},
        {{"拿灯。", "开门。", "走。"}, {"Take the lamp.", "Open the door.", "Go."}, "level 15 has 2 steps but 3 Chinese"},
    };
    const std::vector<std::string> before = TipsBoard::steps(Language::English, 14);
    for (auto& c : cases) {
        static StepTexts texts(StepCount, {}, {});
        texts = StepTexts(StepCount, c.chinese, c.english);
        try {
            Levels::Register level(15, {.scenes = 1, .steps = [] { return texts; }});
            ADD_FAILURE() << "registered: " << c.why;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    ASSERT_NE(Levels::find(14), nullptr);
    EXPECT_GT(Levels::find(14)->scenes, 1);
    EXPECT_EQ(TipsBoard::steps(Language::English, 14), before) << "a refused level leaves the one registered in place";
}

// A clip on two frames (the hint notice's art, one frame a language) whose setup
// registers the same pairs each time, as a scene piece's would.
struct Recombining : Clip {
    simpleLevel* level = nullptr;
    void setup() override {
        level->addItemCombination(ItemId{1}, ItemId{2}, ItemId{3});
        level->addItemCombination(ItemId{2}, ItemId{4}, ItemId{5});
    }
};

TEST(LevelsBuild, ASetupRunAgainKeepsOneEntryPerCombination) {
    test::Game game;
    simpleLevel& level = game.startLevel(1);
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
    EXPECT_EQ(level.itemsCombinations[before].result.id, 3);
    EXPECT_EQ(level.itemsCombinations[before + 1].result.id, 5);
}

}  // namespace
}  // namespace fr
