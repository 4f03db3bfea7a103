// The menus where a playtest cannot reach: a stored record at start, the closing of the
// game after the last level, message lists of any length, the feedback mail.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "GameFixture.h"
#include "ShellStandIns.h"
#include "fr/Rules.h"
#include "fr/Store.h"

namespace fr {
namespace {

using States = std::array<int, kLevelCount>;

struct MenusTest : ::testing::Test {
    // Writes the record a game would have left behind, so it has to run before startGame. In
    // levels 0 is locked, 1 is open and 2 is done. The ASSERT inside leaves only this helper, not
    // the test that called it.
    static void storeLevels(const test::Game& game, const States& levels) {
        // The store's folder may not be there yet; an existing one is no error.
        std::filesystem::create_directories(game.store);
        LocalStore store(game.store, main::storeName);
        store.set("saveGame", levels);
        store.set("tipsState", States{});
        ASSERT_TRUE(store.flush());
    }
    // Names come in child order, from the bottom up: "cover" then "message" means the message lies
    // over the title.
    static std::vector<std::string> childNames() {
        std::vector<std::string> out;
        for (size_t i = 0; i < main::inst->numChildren(); ++i) out.push_back(main::inst->childAt(i).name);
        return out;
    }
};

// How the three tiles should look: D done, O open, L locked.
std::string tileChecks(int firstLevel, const std::string& looks) {
    // Builds script lines rather than checking anything itself. For firstLevel 13 and "DOL" the
    // tiles must read 13, 14 and 15: the first with its ok mark, the second open without one, the
    // third on its locked frame 2.
    std::string out;
    for (int i = 0; i < 3; ++i) {
        const std::string tile = "lvl_select/it" + std::to_string(i + 1);
        const char look = looks[size_t(i)];
        out += "expect text " + tile + "/txt \"" + std::to_string(firstLevel + i) + "\"\n";
        out += "expect frame " + tile + " " + (look == 'L' ? "2" : "1") + "\n";
        out += std::string("expect ") + (look == 'D' ? "shown " : "hidden ") + tile + "/ok_mc\n";
    }
    return out;
}

// The first tile shows the next open level, but no later than 13, since three tiles from 13 reach
// the last level, 15. With 14 or 15 next the row still starts at 13; with everything done it
// starts at 1.
TEST_F(MenusTest, LevelSelectStartsAtTheStoredNextOpenLevel) {
    struct Case {
        const char* what;
        States stored;
        // Counted from 1, as the tiles show it.
        int firstLevel;
        const char* looks;
        // Whether each arrow shows. Left is hidden when the row starts at 1, right when it starts
        // at 13.
        bool left, right;
    };
    const Case cases[] = {
        {"all done: from the start", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1, "DDD", false, true},
        {"level 6 next", {2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, "OLL", true, true},
        {"level 13 next: as far as it goes", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0}, 13, "OLL", true, false},
        {"level 14 next: the last three", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0}, 13, "DOL", true, false},
        {"level 15 next: the last three", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, 13, "DDO", true, false},
        {"an open level after a locked one", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "OLO", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own game, and its record is stored before startGame runs.
        test::Game game(Language::Chinese, false);
        storeLevels(game, c.stored);
        startGame(*game.runtime, {Language::Chinese});
        test::Script script(game);
        const std::string arrows = std::string("expect ") + (c.left ? "shown" : "hidden") + " lvl_select/left_bt\n" +
                                   "expect " + (c.right ? "shown" : "hidden") + " lvl_select/right_bt\n";
        EXPECT_EQ(script.run("tap cover/bt_pl01\n" + tileChecks(c.firstLevel, c.looks) + arrows), "");
        // Scrolled away and opened again, it starts from the same place.
        EXPECT_EQ(script.run(std::string(c.right ? "tap lvl_select/right_bt\n" : "tap lvl_select/left_bt\n") +
                             "tap lvl_select/back_bt\ntap cover/bt_pl01\n" + tileChecks(c.firstLevel, c.looks)),
                  "");
    }
}

TEST_F(MenusTest, DoorsStartTheirOwnLevelWhenOpenOrDone) {
    // Takes the place of the real level class, so the test sees which level was set up without
    // playing it.
    Classes::StandIn level{"simpleLevel", [] { return std::make_unique<test::NotingLevel>(); }};
    test::Game game(Language::Chinese, false);
    // Level 3 is next, so the first tile shows 3. One tap on the left arrow moves the row by one
    // level: the first tile is then 2 and the second 3.
    storeLevels(game, {2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    startGame(*game.runtime, {Language::Chinese});
    test::Script script(game);
    // The number is the level's index from 0, so the first tile showing level 3 gives 2.
    const std::pair<const char*, int> taps[] = {
        {"tap cover/bt_pl01\ntap lvl_select/it1\n", 2},                          // open, on the first tile
        {"tap cover/bt_pl01\ntap lvl_select/left_bt\ntap lvl_select/it1\n", 1},  // done, played again
        {"tap cover/bt_pl01\ntap lvl_select/left_bt\ntap lvl_select/it2\n", 2},
    };
    for (auto [tapped, index] : taps) {
        SCOPED_TRACE(tapped);
        // The begin event carries the level counted from 1, while levelAtSetup counts from 0;
        // hence the index plus one.
        ASSERT_EQ(script.run(std::string(tapped) + "expect window level\nexpect top level\nexpect events begin:" +
                             std::to_string(index + 1) + "\n"),
                  "");
        EXPECT_EQ(dynamic_cast<test::NotingLevel&>(main::inst->clip("level")).levelAtSetup, index);
        // Back to the title, because every row of taps begins with its play button.
        main::inst->showWindow("cover", true);
    }
    // The row starts at level 3 again, so tiles 2 and 3 are levels 4 and 5, both stored as 0. The
    // bare "expect events" wants an empty list.
    EXPECT_EQ(script.run("tap cover/bt_pl01\ntap lvl_select/it2\ntap lvl_select/it3\nexpect window lvl_select\n"
                         "expect events\n"),
              "")
        << "locked doors start nothing";
}

TEST_F(MenusTest, AfterTheLastLevelTheClosingMessageLiesOverANewTitle) {
    const std::pair<Language, const char*> languages[] = {
        {Language::Chinese, "太神奇了，你真的做到了！但我的第六感告诉我，这并不是结束…"},
        {Language::English, "Amazing, you really did it! But my sixth sense is telling me that this might not be the end..."},
    };
    for (auto [language, line] : languages) {
        SCOPED_TRACE(int(language));
        test::Game game(language, false);
        // Only the last level is still open, so winning it makes all fifteen done.
        storeLevels(game, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1});
        startGame(*game.runtime, {language});
        test::Script script(game);
        // Checking the sounds also uses them up, so the next sound check counts only what was
        // played after this one.
        ASSERT_EQ(script.run("tap cover/bt_pl01\nexpect sounds stone_broken\n"), "");
        // Levels are counted from 0 here, so 14 is the fifteenth.
        main::inst->winLevel(14);
        EXPECT_EQ(childNames(), (std::vector<std::string>{"cover", "message"}));
        // The language's number is also the frame both windows must stand on. After the message
        // closes, the play button opens level select from level 1 with every tile done, because no
        // level is left to be next.
        EXPECT_EQ(script.run("expect window cover\n"
                             "expect frame message " + std::to_string(int(language)) + "\n"
                             "expect frame cover " + std::to_string(int(language)) + "\n"
                             "expect text message/txt \"" + line + "\"\n"
                             // the title's open sound, then the message's own and its first line's
                             "expect sounds stone_broken stone_broken stone_broken\n"
                             "expect levels 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\n"
                             "tap message/back_bt\n"
                             "expect sounds stone_broken\n"
                             "expect top cover\n"
                             "tap cover/bt_pl01\n"
                             "expect window lvl_select\n" +
                             tileChecks(1, "DDD")),
                  "");
        // Opening level select must clear away the title; no window may stay beneath it.
        EXPECT_EQ(childNames(), std::vector<std::string>{"lvl_select"});
    }
}

TEST_F(MenusTest, MessageShowsOneLinePerTapAndClosesAfterTheLast) {
    // A list of one is the edge case: the first line is also the last, so the first tap closes the
    // window.
    const std::vector<std::vector<std::string>> lists = {{"only"}, {"first", "second", "third"}};
    for (const auto& lines : lists) {
        SCOPED_TRACE(lines.size());
        test::Game game;
        test::Script script(game);
        main::inst->showWindow("message", false, WindowArgs{lines, nullptr});
        // Two sounds on opening, one from the window and one from its first line. Each later tap
        // makes just one.
        EXPECT_EQ(script.run("expect text message/txt \"" + lines[0] + "\"\nexpect sounds stone_broken stone_broken\n"), "");
        for (size_t shown = 1; shown < lines.size(); ++shown)
            EXPECT_EQ(script.run("tap message/back_bt\nexpect text message/txt \"" + lines[shown] +
                                 "\"\nexpect sounds stone_broken\nexpect top message\n"),
                      "");
        EXPECT_EQ(script.run("tap message/back_bt\nexpect sounds stone_broken\nexpect top cover\n"), "");
        EXPECT_EQ(childNames(), std::vector<std::string>{"cover"});
    }
}

TEST_F(MenusTest, MessageButtonLightsWhileThePointerIsOverIt) {
    test::Game game;
    main::inst->showWindow("message", false, WindowArgs{{"a line"}, nullptr});
    Clip& next = main::inst->clip("message").clip("back_bt");
    // The pointer works in stage coordinates, so the button's bounds are taken on the stage and
    // not within its parent.
    const Point over = next.stageBounds().centre();
    game.stage().pointerMove(over);
    EXPECT_EQ(next.currentFrame(), 2);
    // Far enough to the left to be off the button, at the same height; the button must fall back
    // to frame 1 with no tap made.
    game.stage().pointerMove({over.x - 200, over.y});
    EXPECT_EQ(next.currentFrame(), 1);
}

TEST_F(MenusTest, HomeLeavesOnlyANewTitle) {
    test::Game game;
    test::Script script(game);
    ASSERT_EQ(script.run("tap cover/bt_opt01\ntap options/home_bt\nexpect window cover\n"), "");
    EXPECT_EQ(childNames(), std::vector<std::string>{"cover"}) << "from the title";
    // Opens the first level directly, so the options reached next are those of a level,
    // options_ingame, and not the title's.
    main::inst->showLevel(0);
    // Leaving through home does not count as a win: level 1 stays open at 1 and level 2 stays
    // locked.
    ASSERT_EQ(script.run("tap level/ui/options_bt\nexpect top options_ingame\ntap options_ingame/home_bt\n"
                         "expect window cover\nexpect levels 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"),
              "");
    EXPECT_EQ(childNames(), std::vector<std::string>{"cover"}) << "from a level";
}

TEST_F(MenusTest, FeedbackMailsTheSupportAddressAndOpensNothing) {
    test::Game game;
    test::Script script(game);
    // The first check uses up the sound of opening the options. The mail button must then play
    // nothing and leave the options on top.
    ASSERT_EQ(script.run("tap cover/bt_opt01\nexpect sounds stone_broken\ntap options/feed_bt\n"
                         "expect sounds\nexpect top options\n"),
              "");
    // The last address is optional, so the test also fails when no mail was asked for at all.
    EXPECT_EQ(game.runtime->native().lastMailAddress(), std::optional<std::string>(build::supportAddress));
}

}  // namespace
}  // namespace fr
