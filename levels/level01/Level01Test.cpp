// What the study's playtests cannot reach: items that real play never leaves in hand.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

TEST(Level01, OnlyTheWholeBulbFitsTheDeskLamp) {
    test::Game game;
    simpleLevel& level = game.startLevel(1);
    level.addItem(ItemId{1});
    level.addItem(ItemId{4});
    level.showScene(2);
    DisplayObject& lamp = level.returnScene(2).child("h1");
    Point at = lamp.stageBounds().centre();
    for (int slot : {0, 1}) {
        level.selectItem(slot);
        game.stage().pointerDown(at);
        game.stage().pointerUp(at);
        EXPECT_TRUE(lamp.visible) << "slot " << slot;
        EXPECT_EQ(level.selectedItem.container, slot) << "the selection stays";
        level.unselectCurrentItem();
    }
    EXPECT_EQ(level.getCurAnswerState()[2], 0);
    // The same tap with the whole bulb fits it.
    level.selectItem(0);
    level.selectItem(1);
    level.selectItem(0);
    ASSERT_EQ(level.selectedItem.item.id, 5);
    game.stage().pointerDown(at);
    game.stage().pointerUp(at);
    EXPECT_FALSE(lamp.visible);
    EXPECT_EQ(level.getCurAnswerState()[2], -1);
}

}  // namespace
}  // namespace fr
