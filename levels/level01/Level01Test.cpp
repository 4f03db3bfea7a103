// What the study's playtests cannot reach: items that real play never leaves in hand.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/simpleLevel.h"
#include "names.h"

namespace fr::level01 {
namespace {

TEST(Level01, OnlyTheWholeBulbFitsTheDeskLamp) {
    test::Game game;
    simpleLevel& level = game.startLevel(1);
    level.addItem(Bulb);
    level.addItem(Socket);
    level.showScene(DeskLamp);
    DisplayObject& lamp = level.returnScene(DeskLamp).child("h1");
    Point at = lamp.stageBounds().centre();
    for (int slot : {0, 1}) {
        level.selectItem(slot);
        game.stage().pointerDown(at);
        game.stage().pointerUp(at);
        EXPECT_TRUE(lamp.visible) << "slot " << slot;
        EXPECT_EQ(level.selectedItem.container, slot) << "the selection stays";
        level.unselectCurrentItem();
    }
    EXPECT_EQ(level.getCurAnswerState()[FitBulb], stepState::Unseen);
    // The same tap with the whole bulb fits it.
    level.selectItem(0);
    level.selectItem(1);
    level.selectItem(0);
    ASSERT_EQ(level.selectedItem.item.id, ItemId{BulbInSocket}.id);
    game.stage().pointerDown(at);
    game.stage().pointerUp(at);
    EXPECT_FALSE(lamp.visible);
    EXPECT_EQ(level.getCurAnswerState()[FitBulb], stepState::Done);
}

}  // namespace
}  // namespace fr::level01
