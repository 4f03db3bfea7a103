// The shell's playtest commands, and what they say when the game is not as expected.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ShellStandIns.h"
#include "TempFolder.h"

namespace fr {
namespace {

// Drives a running game through its controller, runs lines of playtest script against it and
// compares the text that comes back: an empty string means the commands passed, otherwise the
// message names the place, the command and what was found. The script holds the same game that the
// tests change directly, so a window or level state set through the controller is what the next
// command sees. Members are built in the order they are declared, so game must stay ahead of
// script.
struct ShellCommandsTest : ::testing::Test {
    test::ShellStandIns standIns;
    test::Game game;
    test::Script script{game};
    std::string run(const std::string& text) { return script.run(text); }
};

TEST_F(ShellCommandsTest, PassWhenTheGameIsAsExpected) {
    EXPECT_EQ(run("expect window cover\n"
                  "expect top cover\n"
                  "expect levels 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                  "expect saved 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                  "expect events\n"),
              "");
    // Starting level index 0 reports begin:1; winning it reports complete:1, opens index 1 and
    // starts it, which reports begin:2. Events count levels from 1, the state lists from index 0.
    game.controller().showLevel(0);
    game.controller().winLevel(0);
    EXPECT_EQ(run("expect window level\n"
                  "expect top level\n"
                  "expect levels 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                  "expect saved 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                  "expect events begin:1 complete:1 begin:2\n"
                  "expect events\n"),
              "")
        << "events already checked are not seen again";
}

TEST_F(ShellCommandsTest, FailuresSayWhatWasFound) {
    game.controller().showWindow("options");
    // The state is changed in memory only; showLevel(3) then writes the record, which is why the
    // saved levels below show the 2 as well.
    game.controller().saveGame[3] = 2;
    game.controller().showLevel(3);
    const std::pair<const char*, const char*> cases[] = {
        {"expect window cover", "t.play:1: expect window cover: the current window is \"level\"\n"},
        {"expect top options", "t.play:1: expect top options: the topmost child is \"level\"\n"},
        {"expect levels 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
         "t.play:1: expect levels 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0: the levels are 1 0 0 2 0 0 0 0 0 0 0 0 0 0 0\n"},
        {"expect saved 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
         "t.play:1: expect saved 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0: the saved levels are 1 0 0 2 0 0 0 0 0 0 0 0 0 0 0\n"},
        {"expect events begin:1", "t.play:1: expect events begin:1: the events were begin:4\n"},
        {"expect events complete:4", "t.play:1: expect events complete:4: the events were none\n"},
        {"expect levels 1 0", "t.play:1: expect levels 1 0: expects 15 level states, found 2\n"},
        {"expect saved 1 0 0 0 0 0 0 0 0 0 0 0 0 0 3",
         "t.play:1: expect saved 1 0 0 0 0 0 0 0 0 0 0 0 0 0 3: \"3\" is not a level state 0, 1 or 2\n"},
        {"expect events begin:16",
         "t.play:1: expect events begin:16: \"begin:16\" is not begin:N or complete:N with N from 1 to 15\n"},
        {"expect top", "t.play:1: expect top: expects NAME\n"},
    };
    // The cases share one game, so their order matters: the failing check for begin:1 still uses
    // up the begin:4 event, and the following complete:4 check therefore finds none.
    for (auto [line, message] : cases) EXPECT_EQ(run(line), message);
}

TEST_F(ShellCommandsTest, ExpectSavedReadsADamagedRecordWithoutMovingIt) {
    const auto record = game.store / "marrowgatetst8.json";
    test::writeBytes(record, "{\"saveGame\": [1, 0");
    EXPECT_EQ(run("expect saved 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0"),
              "t.play:1: expect saved 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0: the saved record is damaged: it is not a JSON object\n");
    EXPECT_EQ(test::readBytes(record), "{\"saveGame\": [1, 0");
    // The name is searched with a trailing dot, so the record itself does not match but a copy
    // with a further suffix would.
    for (auto& e : std::filesystem::directory_iterator(game.store))
        EXPECT_EQ(e.path().filename().string().find("marrowgatetst8.json."), std::string::npos) << "set aside: " << e.path();
}

}  // namespace
}  // namespace fr
