// The controller: start-up, the save record, windows, the course from level to level
// and the Back key, on the shipped art with stand-ins for the other layers.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "ShellStandIns.h"
#include "TempFolder.h"
#include "fr/GameRoot.h"
#include "fr/Rules.h"
#include "fr/Store.h"

namespace fr {
namespace {

namespace fs = std::filesystem;
using States = std::array<int, kLevelCount>;

// Checks the controller from outside: a test starts a game, calls showWindow, showLevel, winLevel
// or a key, and then compares the state in memory, the record on disk, the child list, the
// reported missions and the sounds. Tests that need a certain record build the game unstarted,
// write the bytes and only then call startGame, since the record is read at the start. takeSounds
// empties what it returns, so it is often called once beforehand to drop the start-up music. In
// the state lists 0 is locked, 1 open and 2 done.
constexpr States firstLevels{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr States noTips{};

struct ShellControllerTest : ::testing::Test {
    test::ShellStandIns standIns;

    static fs::path record(const test::Game& g) { return g.store / "marrowgatetst8.json"; }
    // Parsing throws on malformed JSON, so a half-written record fails the test instead of passing
    // as an empty one.
    static nlohmann::json saved(const test::Game& g) { return nlohmann::json::parse(test::readBytes(record(g))); }
    // The folder is made first because this runs before the game has started; creating one that
    // exists already is harmless.
    static void storeRecord(const test::Game& g, const std::string& bytes) {
        fs::create_directories(g.store);
        test::writeBytes(record(g), bytes);
    }
    // The copies of the record file that the game kept aside.
    static std::vector<fs::path> keptAside(const test::Game& g) {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(g.store)) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 is a starts-with test. The dot at the end of the prefix leaves
            // out the record itself, and the .tmp name is left out as it is no kept copy.
            if (name.rfind("marrowgatetst8.json.", 0) == 0 && name != "marrowgatetst8.json.tmp") out.push_back(e.path());
        }
        return out;
    }
    // Reads the kept events without removing them, so the result covers the whole run so far and
    // expected lists must begin with the first level started. Other kinds of event are passed
    // over.
    static std::vector<std::string> missions(test::Game& g) {
        std::vector<std::string> out;
        for (auto& e : g.runtime->analytics().events()) {
            if (e.kind == "mission_begin") out.push_back("begin:" + e.value);
            if (e.kind == "mission_completed") out.push_back("complete:" + e.value);
        }
        return out;
    }
    // The order is the stacking order, with the topmost child last: options opened over the title
    // gives cover, options.
    static std::vector<std::string> childNames(const main& m) {
        std::vector<std::string> out;
        for (size_t i = 0; i < m.numChildren(); ++i) out.push_back(m.childAt(i).name);
        return out;
    }
};

TEST_F(ShellControllerTest, FirstStartWritesTheDefaultsAndShowsTheTitleQuietly) {
    for (Language language : {Language::English, Language::Chinese}) {
        test::Game game(language);
        main& m = game.controller();
        // The game wrote this record itself on its first start; nothing was stored beforehand.
        EXPECT_EQ(saved(game)["saveGame"], nlohmann::json(firstLevels));
        EXPECT_EQ(saved(game)["tipsState"], nlohmann::json(noTips));
        EXPECT_EQ(m.currentWindow, "cover");
        EXPECT_EQ(childNames(m), std::vector<std::string>{"cover"});
        EXPECT_EQ(m.clip("cover").currentFrame(), int(language)) << "the title shows the frame of its language";
        EXPECT_EQ(game.takeSounds(), std::vector<std::string>{"music"}) << "music, and no window sound";
        EXPECT_TRUE(game.runtime->channelSdk().initialised());
        EXPECT_TRUE(keptAside(game).empty());
    }
}

TEST_F(ShellControllerTest, StoredRecordIsUsedAsItIsAndNotRewritten) {
    // The second argument leaves the game unstarted, so that the record is in place before
    // startGame reads it.
    test::Game game(Language::Chinese, false);
    const std::string bytes = R"({"saveGame":[2,2,1,0,0,0,0,0,0,0,0,0,0,0,0],"tipsState":[1,1,0,0,0,0,0,0,0,0,0,0,0,0,0]})";
    storeRecord(game, bytes);
    startGame(*game.runtime, {Language::Chinese});
    main& m = game.controller();
    EXPECT_EQ(m.saveGame, (States{2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.tipsState, (States{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.returnNextLevel(), 2);
    // Comparing bytes rather than parsed values also catches a rewrite that would keep the same
    // states but change the layout, such as adding the options that this record lacks.
    EXPECT_EQ(test::readBytes(record(game)), bytes);
    EXPECT_TRUE(keptAside(game).empty());
}

// Repair keeps the states up to the first invalid one and fills the rest with 0. If that leaves a
// locked level right after a done one, it is opened, so the player can go on: [2,2,7,2,...] is cut
// to 2,2 and becomes 2,2,1,0,... With no usable state, or with every level locked, the first level
// is opened. Hint states are cut the same way but nothing is opened in them: [1,1,2,1] gives
// 1,1,0,...
TEST_F(ShellControllerTest, DamagedRecordKeepsItsValidPrefixAndTheOriginalAside) {
    const std::string fifteenTips = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
    struct Case {
        const char* what;
        std::string bytes;
        States levels;
        States tips;
    };
    // Level and hint lists are repaired apart from each other, so a bad hint list does not cost
    // the levels. Text that is unreadable, not an object or nested too deep loses everything, even
    // when, as in the 100000 deep case, its saveGame is sound.
    const Case cases[] = {
        {"short", R"({"saveGame":[2,1],"tipsState":)" + fifteenTips + "}",
         {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noTips},
        {"long", R"({"saveGame":[2,1,0,0,0,0,0,0,0,0,0,0,0,0,0,2],"tipsState":)" + fifteenTips + "}",
         {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noTips},
        {"a negative state", R"({"saveGame":[2,1,-1,2,2,2,2,2,2,2,2,2,2,2,2],"tipsState":)" + fifteenTips + "}",
         {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noTips},
        {"a state above 2", R"({"saveGame":[2,2,7,2,2,2,2,2,2,2,2,2,2,2,2],"tipsState":)" + fifteenTips + "}",
         {2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noTips},
        {"states that are not whole numbers", R"({"saveGame":[1,"2",0.5],"tipsState":)" + fifteenTips + "}",
         firstLevels, noTips},
        {"no list of states", R"({"saveGame":{"level":3},"tipsState":)" + fifteenTips + "}", firstLevels, noTips},
        {"a done record cut short", R"({"saveGame":[2,2,2],"tipsState":)" + fifteenTips + "}",
         {2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noTips},
        {"a hint state above 1", R"({"saveGame":[2,1,0,0,0,0,0,0,0,0,0,0,0,0,0],"tipsState":[1,1,2,1]})",
         {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no hint states", R"({"saveGame":[2,1,0,0,0,0,0,0,0,0,0,0,0,0,0]})",
         {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noTips},
        {"every level locked", R"({"saveGame":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"tipsState":)" + fifteenTips + "}",
         firstLevels, noTips},
        {"a locked level after a done one", R"({"saveGame":[2,1,2,0,0,0,0,0,0,0,0,0,0,0,0],"tipsState":)" + fifteenTips + "}",
         {2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noTips},
        {"no saveGame", R"({"savegame":[2,2,2]})", firstLevels, noTips},
        {"a value nested 100000 deep", R"({"saveGame":[2,1,0,0,0,0,0,0,0,0,0,0,0,0,0],"tipsState":)" + fifteenTips +
                                           ",\"extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         firstLevels, noTips},
        {"saveGame nested a million deep", "{\"saveGame\":" + std::string(1000000, '[') + std::string(1000000, ']') + "}",
         firstLevels, noTips},
        {"unreadable", "{\"saveGame\":[2,2,", firstLevels, noTips},
        {"not an object", "[2,2,2]", firstLevels, noTips},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Game game(Language::Chinese, false);
        storeRecord(game, c.bytes);
        startGame(*game.runtime, {Language::Chinese});
        EXPECT_EQ(game.controller().saveGame, c.levels);
        EXPECT_EQ(game.controller().tipsState, c.tips);
        EXPECT_EQ(saved(game)["saveGame"], nlohmann::json(c.levels)) << "the repaired record is written";
        EXPECT_EQ(saved(game)["tipsState"], nlohmann::json(c.tips));
        const auto aside = keptAside(game);
        // An assertion that ends the test is needed here, because the next line indexes the list.
        // Exactly one copy is expected, holding the damaged bytes untouched.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(test::readBytes(aside[0]), c.bytes);
        EXPECT_EQ(game.controller().currentWindow, "cover");
    }
}

TEST_F(ShellControllerTest, FailedWriteIsLoggedOnceAndTheGameGoesOnInMemory) {
    test::Game game(Language::Chinese, false);
    // Both lists are too short, so the start already wants to write a repaired record, and
    // showLevel(1) wants to write again. That makes two failing writes for a single log line.
    const std::string bytes = R"({"saveGame":[2,1],"tipsState":[0]})";
    storeRecord(game, bytes);
    // Another game that holds the store's lock and never lets go: every flush fails, even for root.
    const int folder = ::open(game.store.c_str(), O_RDONLY | O_DIRECTORY);
    // flock belongs to the opened descriptor, so it also shuts out a second opening of the folder
    // within this same process. The lock holds until the descriptor is closed at the end of the
    // test.
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    ::testing::internal::CaptureStderr();
    startGame(*game.runtime, {Language::Chinese});
    game.controller().showLevel(1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string line = "the game goes on with the save record in memory";
    ASSERT_NE(err.find(line), std::string::npos) << err;
    // Searches again from one character past the first match, so a second copy of the line
    // anywhere later would be found.
    EXPECT_EQ(err.find(line, err.find(line) + 1), std::string::npos) << "logged once: " << err;
    EXPECT_EQ(test::readBytes(record(game)), bytes) << "the old record stays as it was";
    // Memory holds the repaired list although the disk still has the short one.
    EXPECT_EQ(game.controller().saveGame, (States{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game.controller().currentWindow, "level");
    ::close(folder);
}

// An overlay is added on top and leaves currentWindow alone; a window shown with true as second
// argument takes the place of the base screen and is put on top, while overlays stay.
TEST_F(ShellControllerTest, OverlaysLeaveTheBaseScreenAndAReplacingWindowTakesOnlyIt) {
    test::Game game(Language::English);
    main& m = game.controller();
    game.takeSounds();
    m.showWindow("options");
    auto& options = m.get<test::NotingWindow>("options");
    // Frame 1 is the English frame, matching the language the game was built with here.
    EXPECT_EQ(options.setupFrame, 1) << "the set-up runs at once, on the language frame";
    EXPECT_EQ(m.currentWindow, "cover");
    EXPECT_EQ(childNames(m), (std::vector<std::string>{"cover", "options"}));
    EXPECT_EQ(game.takeSounds(), std::vector<std::string>{"stone_broken"});
    // Without a name the topmost child goes, which is options; with a name, as further down, the
    // named one goes even from beneath the title.
    m.removeWindow();
    EXPECT_EQ(childNames(m), std::vector<std::string>{"cover"});
    EXPECT_EQ(m.currentWindow, "cover");

    // The options' home button over the title: the title is replaced, the overlay stays beneath.
    m.showWindow("options");
    m.showWindow("cover", true);
    EXPECT_EQ(childNames(m), (std::vector<std::string>{"options", "cover"}));
    EXPECT_EQ(m.currentWindow, "cover");
    m.removeWindow("options");
    EXPECT_EQ(childNames(m), std::vector<std::string>{"cover"});
    // An unknown name must throw before the child list is touched, which the check after it
    // confirms.
    EXPECT_THROW(m.showWindow("credits"), std::invalid_argument);
    EXPECT_EQ(childNames(m), std::vector<std::string>{"cover"});
}

TEST_F(ShellControllerTest, StartingALevelWritesReportsAndTakesThePlaceOfTheTop) {
    test::Game game;
    main& m = game.controller();
    game.takeSounds();
    // Level index 2 is opened in memory only, so finding it in the record proves that showLevel
    // wrote.
    m.saveGame[2] = 1;
    m.showLevel(2);
    EXPECT_EQ(saved(game)["saveGame"], nlohmann::json(m.saveGame));
    EXPECT_EQ(missions(game), std::vector<std::string>{"begin:3"});
    EXPECT_EQ(childNames(m), std::vector<std::string>{"level"});
    EXPECT_EQ(m.currentWindow, "level");
    auto& level = m.get<test::NotingLevel>("level");
    EXPECT_EQ(level.levelAtSetup, 2) << "the container has its level before its set-up, which runs at once";
    EXPECT_EQ(test::NotingLevel::setups, 1);
    // Unlike the overlay above, which plays stone_broken, a level opens without a sound.
    EXPECT_TRUE(game.takeSounds().empty());
    // Valid indices run from 0 to kLevelCount - 1, so the count itself is the first one refused.
    EXPECT_THROW(m.showLevel(kLevelCount), std::out_of_range);
}

// Winning sets the level to 2 and raises the next from 0 to 1, but never lowers it: with index 5
// and 6 both done, 6 stays 2. Index 13 is the last that has a next level.
TEST_F(ShellControllerTest, FinishingALevelOpensTheNextOnlyWhenLocked) {
    struct Case {
        int index;
        int before, nextBefore;
        int nextAfter;
    };
    for (const Case& c : {Case{0, 1, 0, 1}, Case{2, 2, 1, 1}, Case{5, 2, 2, 2}, Case{13, 1, 0, 1}}) {
        SCOPED_TRACE("level index " + std::to_string(c.index));
        test::Game game;
        main& m = game.controller();
        m.saveGame[size_t(c.index)] = c.before;
        m.saveGame[size_t(c.index + 1)] = c.nextBefore;
        m.showLevel(c.index);
        m.winLevel(c.index);
        // The expected list starts from the states after the win and then fixes the two entries
        // the win concerns, so the other levels need no values in the table.
        States want = m.saveGame;
        want[size_t(c.index)] = 2;
        want[size_t(c.index + 1)] = c.nextAfter;
        EXPECT_EQ(m.saveGame, want);
        EXPECT_EQ(saved(game)["saveGame"], nlohmann::json(want)) << "written as the next level starts";
        // Reports count from 1, so index 0 gives begin:1, complete:1, begin:2.
        const std::string n = std::to_string(c.index + 1), next = std::to_string(c.index + 2);
        EXPECT_EQ(missions(game), (std::vector<std::string>{"begin:" + n, "complete:" + n, "begin:" + next}));
        EXPECT_EQ(childNames(m), std::vector<std::string>{"level"});
        // The container on show is the next level's, so its number is the index just won plus one.
        EXPECT_EQ(m.get<test::NotingLevel>("level").levelNumber, c.index + 1);
    }
}

TEST_F(ShellControllerTest, FinishingTheLastLevelShowsTheTitleWithTheClosingMessageAndKeepsIt) {
    const std::pair<Language, const char*> closings[] = {
        {Language::Chinese, "太神奇了，你真的做到了！但我的第六感告诉我，这并不是结束…"},
        {Language::English, "Amazing, you really did it! But my sixth sense is telling me that this might not be the end..."},
    };
    for (auto [language, line] : closings) {
        test::Game game(language);
        main& m = game.controller();
        m.saveGame[14] = 1;
        m.showLevel(14);
        game.takeSounds();
        m.winLevel(14);
        // Lets the stage come to rest before the children and sounds are compared.
        game.stage().settle();
        EXPECT_EQ(childNames(m), (std::vector<std::string>{"cover", "message"}));
        EXPECT_EQ(m.currentWindow, "cover");
        EXPECT_EQ(m.get<test::NotingWindow>("message").setupLines, std::vector<std::string>{line});
        // Two window sounds go with the two windows now on show, the title and the message. The
        // start-up title was quiet, and the sounds before the win were taken away above.
        EXPECT_EQ(game.takeSounds(), (std::vector<std::string>{"stone_broken", "stone_broken"}));
        // No next level starts here to write the record, so the win has to write it itself.
        EXPECT_EQ(saved(game)["saveGame"][14], 2) << "the end of the game is kept at once";
        EXPECT_EQ(missions(game), (std::vector<std::string>{"begin:15", "complete:15"}));
        // Level index 0 was not played in this test and still has state 1, so it is the first open
        // one.
        EXPECT_EQ(m.returnNextLevel(), 0);
    }
}

TEST_F(ShellControllerTest, RestartReadsTheProgressBackFromDisk) {
    test::Game game;
    game.controller().showLevel(0);
    game.controller().winLevel(0);
    // Set after the last write, which happened when winLevel started level index 1. The restart
    // reads the disk and so finds the hint state still 0.
    game.controller().tipsState[1] = 1;
    GameHost(*game.runtime, {Language::Chinese}).restart();
    // The controller is fetched after the restart, so the checks look at the new run.
    main& m = game.controller();
    EXPECT_EQ(m.saveGame, (States{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.tipsState, noTips) << "hint states reach the disk only with a write";
    EXPECT_EQ(childNames(m), std::vector<std::string>{"cover"});
    EXPECT_EQ(m.currentWindow, "cover");
}

// The answer is the index of the first state 1. Locked and done levels are skipped: 2,0,2,2,1,1
// gives 4. When no level is open the answer falls back to 0.
TEST_F(ShellControllerTest, NextLevelIsTheFirstOpenOne) {
    const std::pair<States, int> cases[] = {
        {firstLevels, 0},
        {{2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
        {{2, 0, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4},
        {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 0},
        {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, 14},
    };
    test::Game game;
    for (auto& [states, next] : cases) {
        game.controller().saveGame = states;
        EXPECT_EQ(game.controller().returnNextLevel(), next);
    }
}

TEST_F(ShellControllerTest, BackKeyAsksAndOnlyTheFirstButtonEndsTheGame) {
    test::Game game;
    main& m = game.controller();
    m.showLevel(0);
    // Drops the start-up sounds, so that the later check covers just the key, the dialog and the
    // refusal.
    game.takeSounds();
    game.stage().key(Key::Other);
    EXPECT_FALSE(game.runtime->native().openDialog());
    game.stage().key(Key::Back);
    EXPECT_FALSE(game.stage().quitRequested()) << "the Back key does not close the app by itself";
    EXPECT_EQ(game.runtime->native().openDialog(), std::optional<std::string>("是否退出游戏？"));
    // The second button refuses; the level must still be there, with its number, and the dialog
    // must make no sound.
    ASSERT_TRUE(game.runtime->native().answer(2));
    game.stage().settle();
    EXPECT_FALSE(game.stage().quitRequested());
    EXPECT_EQ(childNames(m), std::vector<std::string>{"level"});
    EXPECT_EQ(m.get<test::NotingLevel>("level").levelNumber, 0);
    EXPECT_TRUE(game.takeSounds().empty());
    // After a refusal the Back key has to ask again, and this time the first button asks the stage
    // to quit.
    game.stage().key(Key::Back);
    ASSERT_TRUE(game.runtime->native().answer(1));
    game.stage().settle();
    EXPECT_TRUE(game.stage().quitRequested());
}

}  // namespace
}  // namespace fr
