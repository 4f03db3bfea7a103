// Every copy stands as its original: after every line of every level's walkthrough, each part
// that shows the same object as a part of another scene is shown, hidden and at a frame as
// that part is; a copy the art draws but the table lacks fails the line it is first seen at.
#include <gtest/gtest.h>

#include <sstream>

#include "GameFixture.h"
#include "fr/Copies.h"
#include "fr/LevelCommands.h"
#include "fr/Rules.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

// Plays the level's walkthrough with every copy checked after every line: 0 when all passed.
int playChecked(int level, std::ostringstream& err) {
    test::ScriptedGame game;
    game.playtest.afterLine = [] {
        simpleLevel* running = runningLevel();
        return running ? Copies::disagreement(*running) : std::string();
    };
    return game.playtest.run(test::walkthroughText(level), test::walkthroughName(level), err);
}

TEST(Copies, EveryWalkthroughKeepsEveryCopyAsItsOriginalAfterEveryLine) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(test::walkthroughName(level));
        std::ostringstream err;
        EXPECT_EQ(playChecked(level, err), 0) << err.str();
    }
}

// The storeroom's table, changed for one run.
struct StoreroomTable {
    std::vector<Copy> saved = Copies::of(6);
    ~StoreroomTable() { Copies::of(6) = saved; }
};

TEST(Copies, ACopyTheTableLacksOrNamesWronglyFailsNamingTheLevelTheLineTheCopyAndTheOriginal) {
    const int drumBox = 6;  // the drum's view of the hoisted box, in the storeroom's table
    ASSERT_EQ(Copies::of(6).at(drumBox).copy.name, "yashik_mc");
    struct Case {
        const char* what;
        std::function<void(std::vector<Copy>&)> change;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"taken out", [&](std::vector<Copy>& t) { t.erase(t.begin() + drumBox); },
         "level 7: scene07_5/yashik_mc is drawn as a copy of scene07_1/yashik_mc, but the level's table of copies lacks it"},
        {"of another original", [&](std::vector<Copy>& t) { t[drumBox].of = in(0, "door_mc"); },
         "level 7: scene07_5/yashik_mc is drawn as a copy of scene07_1/yashik_mc, but the level's table has it copy "
         "scene07_1/door_mc"},
        {"not drawn as one", [](std::vector<Copy>& t) { t.push_back({in(4, "it1"), in(0, "nails_mc")}); },
         "level 7: scene07_5/it1 is in the table of copies as a copy of scene07_1/nails_mc, but its art does not say "
         "so with data-copy-of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreroomTable table;
        c.change(Copies::of(6));
        std::ostringstream err;
        EXPECT_EQ(playChecked(7, err), 1);
        // The first line after the level begins.
        EXPECT_EQ(err.str().rfind(test::walkthroughName(7) + ":", 0), 0u) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

// A row that names no part of the level, or a copy with frames its original lacks, stops the
// level's start, naming the table's file once and the level only as the line that started it.
TEST(Copies, ARowThatCannotStandFailsTheLevelStartNamingTheTablesFile) {
    const int nails = 0;  // the room's nails, the drum's in its close-up
    ASSERT_EQ(Copies::of(6).at(nails).copy.name, "nails_mc");
    const struct {
        const char* what;
        Copy row;
        std::string says;
    } cases[] = {
        {"a part the scene lacks", {in(0, "nails_mc"), in(4, "nothere")}, "scene07_5 has no child \"nothere\""},
        {"a scene the level lacks", {in(0, "nails_mc"), in(9, "it1")},
         "the part \"it1\" names scene index 9; the level has 6 scenes"},
        {"no scene", {"nails_mc", in(4, "it1")}, "the part \"nails_mc\" names no scene"},
        {"frames its original lacks", {in(4, "yashik_mc"), in(0, "nails_mc")},
         "the copy scene07_5/yashik_mc has 3 frames, its original scene07_1/nails_mc 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreroomTable table;
        Copies::of(6).at(nails) = c.row;
        std::ostringstream err;
        EXPECT_EQ(playChecked(7, err), 1);
        EXPECT_EQ(err.str(), test::walkthroughName(7) + ":2: level 7: levels/level07/copies.cpp: " + c.says + "\n");
    }
}

TEST(Copies, ACopyFollowsItsOriginalAtOnceAndOneSetWrongIsToldWithBothStates) {
    test::ScriptedGame game;
    // Up to the box prised: the room shows it prised, and so does the drum's view of it, before any frame.
    const std::string played = test::walkthroughBefore(7, "expect answers -1 -1 -1 -1 -1 -1 0");
    std::ostringstream err;
    ASSERT_EQ(game.playtest.run(played, test::walkthroughName(7), err), 0) << err.str();
    simpleLevel& level = *runningLevel();
    Clip& drumView = level.returnScene(4).clip("yashik_mc");
    EXPECT_EQ(level.returnScene(0).clip("yashik_mc").currentFrame(), 2);
    EXPECT_EQ(drumView.currentFrame(), 2);
    EXPECT_TRUE(drumView.visible);
    EXPECT_EQ(Copies::disagreement(level), "");
    drumView.gotoAndStop(1);
    EXPECT_EQ(Copies::disagreement(level), "level 7: the copy scene07_5/yashik_mc is shown at frame 1, its original "
                                           "scene07_1/yashik_mc shown at frame 2");
    game.stage().settle();
    EXPECT_EQ(drumView.currentFrame(), 2);
}

}  // namespace
}  // namespace fr
