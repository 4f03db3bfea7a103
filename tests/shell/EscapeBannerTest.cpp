// The moment of escape: the room just escaped is named over the next level's first
// second, fading, while the level below already takes every tap.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/EscapeBanner.h"
#include "fr/Stage.h"
#include "fr/TextField.h"

namespace fr {
namespace {

// Looks the level up by name on each call, so after a change of level it gives the one now
// showing.
Clip& level(test::Game& game) { return game.controller().get<Clip>("level"); }

// Climbs from o through its parents, counting o itself as inside. A null o, as when a tap hits
// nothing, gives false.
bool inside(const DisplayObject* o, const DisplayObject& of) {
    for (; o; o = o->parent())
        if (o == &of) return true;
    return false;
}

TEST(EscapeBanner, NamesTheRoomEscapedOverTheNextLevelAndFadesWithinASecond) {
    // Levels count from 0 in code and from 1 in the text, so winning level 0 names room 1.
    const std::pair<Language, const char*> lines[] = {{Language::Chinese, "第 1 间密室，逃脱！"}, {Language::English, "Room 1 escaped!"}};
    for (auto [language, line] : lines) {
        SCOPED_TRACE(line);
        test::Game game(language);
        game.controller().showLevel(0);
        game.controller().winLevel(0);
        game.stage().settle();
        Clip& banner = level(game).clip("escaped_mc");
        EXPECT_EQ(banner.text("txt").text, line);
        EXPECT_TRUE(banner.visible);
        // The last child is drawn on top.
        EXPECT_EQ(&level(game).childAt(level(game).numChildren() - 1), &banner) << "laid over the scenes and the interface";
        // Level 2's first arrow lies under the banner; the tap reaches it.
        DisplayObject* hit = game.stage().targetAt({210, 280});
        // The hit may be a part within the arrow, hence the test by ancestry and not by equality.
        EXPECT_TRUE(inside(hit, level(game).clip("scene02_1").child("goto1")));
        EXPECT_FALSE(inside(hit, banner));

        game.stage().advanceFrames(EscapeBanner::kFrames - EscapeBanner::kFadeFrames);
        EXPECT_DOUBLE_EQ(banner.alpha, 1) << "whole until its fade";
        // The two halves add up to the whole fade only if kFadeFrames is even.
        game.stage().advanceFrames(EscapeBanner::kFadeFrames / 2);
        EXPECT_GT(banner.alpha, 0);
        EXPECT_LT(banner.alpha, 1);
        game.stage().advanceFrames(EscapeBanner::kFadeFrames / 2);
        EXPECT_FALSE(banner.visible) << "gone after a second";
        // Well past its end, the banner must not come back.
        game.stage().advanceFrames(30);
        EXPECT_FALSE(banner.visible);
    }
}

TEST(EscapeBanner, IsNotLaidOverALevelChosenOrTheEnd) {
    test::Game game;
    // Shown without a win before it, so there is no escape to announce.
    game.controller().showLevel(3);
    game.stage().settle();
    EXPECT_EQ(level(game).find("escaped_mc"), nullptr) << "a level started from the level select";
    game.controller().showLevel(14);
    // Index 14 is the last room: winning it opens no further level that could carry a banner.
    game.controller().winLevel(14);
    game.stage().settle();
    EXPECT_EQ(game.controller().childNamed("level"), nullptr);
    EXPECT_EQ(game.controller().currentWindow, "cover") << "after the last room, the closing message alone";
}

}  // namespace
}  // namespace fr
