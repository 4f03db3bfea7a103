// The level container and the in-game interface, on level 1's real container.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/Classes.h"
#include "fr/ItemIcon.h"
#include "fr/LevelCommands.h"
#include "fr/TextField.h"
#include "fr/char_mc_451.h"
#include "fr/ingame_menu_mc.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

// Each test gets a game of its own with level 1 running. The level pointer does not keep the
// container alive and goes stale once that level ends. The sounds of the start are dropped,
// leaving those a test causes.
struct LevelFrameworkTest : ::testing::Test {
    test::Game game;
    simpleLevel* level = nullptr;
    void SetUp() override {
        level = &game.startLevel(1);
        game.takeSounds();
    }
    std::vector<int> items() const { return {level->itemsContainer.begin(), level->itemsContainer.end()}; }
    // Taps without settling the stage, so what a test checks right afterwards must be done within
    // the tap itself.
    void tapSlot(int slot) {
        Point p = level->ui->slot(slot).stageBounds().centre();
        game.stage().pointerDown(p);
        game.stage().pointerUp(p);
    }
};

TEST_F(LevelFrameworkTest, StartsWithEmptyQuietSlotsAndSceneZero) {
    EXPECT_EQ(level->current, 0);
    EXPECT_TRUE(level->scenesArray[0]->visible);
    for (size_t i = 1; i < level->scenesArray.size(); ++i) EXPECT_FALSE(level->scenesArray[i]->visible);
    EXPECT_FALSE(level->ui->child("back_bt").visible);
    EXPECT_EQ(level->ui->text("useTF").text, "0");
    EXPECT_EQ(items(), (std::vector<int>{-1, -1, -1, -1, -1}));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(level->ui->slot(k).child("hint_mc").visible) << "slot " << k;
    // An empty slot takes no selection and makes no sound; -1 stands for no item, in a slot as in
    // the selection.
    tapSlot(2);
    EXPECT_EQ(level->selectedItem.item.id, -1);
    EXPECT_TRUE(game.takeSounds().empty());
    EXPECT_EQ(level->getCurAnswerState(), std::vector<int>(9, 0));
}

TEST_F(LevelFrameworkTest, CombiningSoundsInOrderLandsInTheLowestEmptySlotAndThenRunsItsFollowUp) {
    // Items go to the lowest empty slot, so these fill slots 0 to 3; removing item 1 then leaves
    // slot 0 free for the result.
    for (int id : {1, 2, 3, 4}) level->addItem(ItemId{id});
    tapSlot(0);
    level->removeSelectedItem();
    game.takeSounds();
    // Slots: -1 2 3 4 -1; combine 2 (slot 1) with 4 (slot 3).
    int followed = 0;
    level->addItemCombination(ItemId{4}, ItemId{2}, ItemId{5}, [&] {
        ++followed;
        EXPECT_EQ(items(), (std::vector<int>{5, -1, 3, -1, -1})) << "the follow-up sees the new item in its slot";
        EXPECT_EQ(level->ui->slot(0).get<item_icon_mc>("item_mc").shownLabel(), "l1_5") << "and shown there";
        EXPECT_EQ(level->selectedItem.item.id, -1) << "with nothing selected";
    });
    // The same pair the other way round with another result: had it won over the entry above, slot
    // 0 would hold item 1 and not 5.
    level->addItemCombination(ItemId{2}, ItemId{4}, ItemId{1});
    tapSlot(1);
    tapSlot(3);
    EXPECT_EQ(game.takeSounds(), (std::vector<std::string>{"click", "click", "place", "place", "take"}));
    EXPECT_EQ(items(), (std::vector<int>{5, -1, 3, -1, -1})) << "the first entry wins, the result goes to slot 0";
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(level->selectedItem.item.id, -1);
    EXPECT_EQ(level->ui->slot(0).get<item_icon_mc>("item_mc").shownLabel(), "l1_5");
}

TEST_F(LevelFrameworkTest, SelectionMovesUnselectsAndCombinesInEitherOrder) {
    level->addItem(ItemId{1});
    level->addItem(ItemId{4});
    level->addItem(ItemId{2});
    tapSlot(0);
    EXPECT_EQ(level->selectedItem.item.id, 1);
    EXPECT_EQ(level->ui->slot(0).currentFrame(), 2);
    tapSlot(0);
    EXPECT_EQ(level->selectedItem.item.id, -1);
    EXPECT_EQ(level->ui->slot(0).currentFrame(), 1);
    tapSlot(2);
    tapSlot(0);  // 2 and 1 do not combine: the selection moves
    EXPECT_EQ(level->selectedItem.container, 0);
    EXPECT_EQ(level->ui->slot(2).currentFrame(), 1);
    EXPECT_EQ(items(), (std::vector<int>{1, 4, 2, -1, -1}));
    tapSlot(1);  // 4 on 1: level 1's own bulb and socket
    // Both used items leave slots 0 and 1, and item 5 lands in slot 0, the lowest one then empty.
    EXPECT_EQ(items(), (std::vector<int>{5, -1, 2, -1, -1}));
}

// A step leaves 0 once and then keeps its value: step 0 stays -1 when revealed later, step 1 stays
// 1 when done later. The nine steps are 0 to 8, so 9 is the first index past the end.
TEST_F(LevelFrameworkTest, AnswerStepsChangeOnceAndIgnoreStepsPastTheEnd) {
    level->passAnswer(StepId{0});
    level->getAnswer(StepId{0});
    level->getAnswer(StepId{1});
    level->passAnswer(StepId{1});
    level->passAnswer(StepId{99});
    level->getAnswer(StepId{9});
    EXPECT_EQ(level->getCurAnswerState(), (std::vector<int>{-1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

// The follow-up runs when the last line comes up, not when it is tapped away: four lines take
// three taps.
TEST_F(LevelFrameworkTest, SpeechesPageAndRunTheirFollowUpOnTheLastLine) {
    auto& box = level->ui->tutorial();
    int followed = 0;
    level->showTutorial(true, {"one", "two", "three", "four"}, [&] { ++followed; });
    Point next = box.child("txtT").stageBounds().centre();
    for (int tap = 1; tap <= 3; ++tap) {
        EXPECT_EQ(followed, 0);
        game.stage().pointerDown(next);
        game.stage().pointerUp(next);
    }
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(box.text("txt").text, "four");
    EXPECT_FALSE(box.child("txtT").visible);
    EXPECT_EQ(game.takeSounds(), (std::vector<std::string>{"click_btn_01", "click_btn_01", "click_btn_01"}));

    // With one line there is no tap that leads to a last line, and showing it does not run the
    // follow-up: the count stays at 1.
    level->showTutorial(true, {"only"}, [&] { ++followed; });
    EXPECT_FALSE(box.child("txtT").visible);
    Point middle = box.stageBounds().centre();
    EXPECT_NE(game.stage().targetAt(middle), &box) << "a one-line speech lets taps through";
    EXPECT_EQ(followed, 1);
}

TEST_F(LevelFrameworkTest, ALevelWithoutItsScenesIsRefusedAndNothingChanges) {
    auto saved = game.controller().saveGame;
    Classes::StandIn missing("scene15_1", {});
    try {
        // Levels count from zero here, so 14 is level 15. The refusal must leave the running
        // container, the current window and the progress as they were.
        game.controller().showLevel(14);
        FAIL() << "level 15 started without its scenes";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("scene15_1"), std::string::npos) << e.what();
    }
    EXPECT_EQ(runningLevel(), level);
    EXPECT_EQ(game.controller().currentWindow, "level");
    EXPECT_EQ(game.controller().saveGame, saved);
}

TEST_F(LevelFrameworkTest, AContainerOutlivesTheHandlerThatEndedIt) {
    // Weak, so that the test itself does not keep the container alive.
    std::weak_ptr<void> life = level->life();
    bool lateCallSafe = false;
    // A handler that goes on after win(): the container must still be there.
    game.stage().post([&] {
        level->win();
        // Touches the container after its level has ended. It has to live until this handler
        // returns and be gone once the stage has settled, after which the level pointer must not
        // be used.
        level->passAnswer(StepId{2});
        lateCallSafe = !life.expired();
    });
    game.stage().settle();
    EXPECT_TRUE(lateCallSafe);
    EXPECT_TRUE(life.expired());
}

}  // namespace
}  // namespace fr
