// The dark bar's bottles: each drains on its own period from the moment the level is built,
// shown or not; a tap raises one and restarts its period; a frame drains before it tests.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/simpleLevel.h"
#include "names.h"

namespace fr::level08 {
namespace {

struct Bar {
    test::Game game;
    simpleLevel* level = nullptr;
    Clip* bottles = nullptr;

    Bar() {
        level = &game.startLevel(8);
        bottles = &level->returnScene(Bottles);
    }
    // The fill level the drink of bottle k (1 to 3) is drawn at.
    int fill(int k) const {
        const Symbol& art = *bottles->art();
        const std::string name = "q" + std::to_string(k);
        double full = art.children[size_t(art.childIndex(name))].placement.ty;
        double step = k == 3 ? 27 : 24;
        return 10 - int((bottles->child(name).y - full) / step + 0.5);
    }
    void tap(int k, int times) {
        for (int i = 0; i < times; ++i) {
            Point at = bottles->child("h" + std::to_string(k)).stageBounds().centre();
            game.stage().pointerDown(at);
            game.stage().pointerUp(at);
        }
    }
    void frames(int n) { game.stage().advanceFrames(n); }
};

TEST(Level08, BottlesLeftAloneDrainEachOnItsOwnPeriodWhileTheBarIsNotShown) {
    Bar bar;
    struct Seen {
        int frame;
        int bottle1, bottle2, bottle3;
    };
    const Seen seen[] = {
        {19, 10, 10, 10}, {20, 9, 10, 10}, {59, 8, 10, 9}, {60, 7, 10, 9}, {79, 7, 10, 9}, {80, 6, 10, 8},
        {200, 0, 9, 5},   {239, 0, 8, 5},  {240, 0, 8, 4},  {279, 0, 8, 4}, {400, 0, 7, 0}, {549, 0, 6, 0},
        {550, 0, 5, 0},   {659, 0, 5, 0},  {660, 0, 4, 0},  {1099, 0, 1, 0}, {1100, 0, 0, 0}, {1500, 0, 0, 0},
    };
    int at = 0;
    for (const Seen& s : seen) {
        bar.frames(s.frame - at);
        at = s.frame;
        EXPECT_EQ(bar.fill(1), s.bottle1) << "frame " << s.frame;
        EXPECT_EQ(bar.fill(2), s.bottle2) << "frame " << s.frame;
        EXPECT_EQ(bar.fill(3), s.bottle3) << "frame " << s.frame;
    }
    EXPECT_FALSE(bar.bottles->shown());
}

TEST(Level08, ATapOnAFullBottleKeepsItFullAndRestartsItsDrain) {
    Bar bar;
    bar.level->showScene(Bottles);
    bar.frames(15);
    bar.tap(1, 1);
    EXPECT_EQ(bar.fill(1), 10);
    bar.frames(19);
    EXPECT_EQ(bar.fill(1), 10) << "20 frames after the tap, not after the start";
    bar.frames(1);
    EXPECT_EQ(bar.fill(1), 9);
}

TEST(Level08, TheBottlesOpenOnlyWhenAFrameFindsAllThreeAtTheirMarks) {
    // Bottle 3 is filled to 4 and drains again 40 frames later; bottle 1 reaches 7 one or
    // two frames before that drain.
    for (int late : {38, 39}) {
        SCOPED_TRACE(late);
        Bar bar;
        bar.level->showScene(Bottles);
        bar.frames(1100);
        bar.tap(2, 5);
        bar.tap(3, 4);
        bar.frames(late);
        bar.tap(1, 7);
        bar.game.takeSounds();
        EXPECT_FALSE(bar.bottles->child("it1").visible) << "a tap tests nothing";
        bar.frames(1);
        bool opened = late == 38;
        EXPECT_EQ(bar.fill(3), opened ? 4 : 3);
        EXPECT_EQ(bar.bottles->child("it1").visible, opened);
        EXPECT_EQ(bar.bottles->child("h1").visible, !opened);
        EXPECT_EQ(bar.game.takeSounds(), opened ? std::vector<std::string>{"ok"} : std::vector<std::string>{});
        if (!opened) continue;
        // Held: the drain stops and the levels stay.
        bar.frames(300);
        EXPECT_EQ(bar.fill(1), 7);
        EXPECT_EQ(bar.fill(2), 5);
        EXPECT_EQ(bar.fill(3), 4);
    }
}

}  // namespace
}  // namespace fr::level08
