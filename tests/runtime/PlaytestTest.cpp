// The playtest runner on the fixture scene: taps, checks and the failure format.
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "FixtureRuntime.h"
#include "TempFolder.h"
#include "fr/Classes.h"
#include "fr/Playtest.h"
#include "fr/Random.h"
#include "fr/TextField.h"

namespace fr {
namespace {

// Runs playtest scripts against the fixture scene and compares the exit value and the exact
// failure text. FixtureHost gives the runner its runtime, the clip that paths start from and a way
// to restart; its scene is wired so that tapping h1 opens the door and tapping gotoWin quits.
// PlaytestTest joins such a host to a runner and collects messages in err. Some tests change the
// scene or add a command before running a script.
struct FixtureHost : Playtest::Host {
    test::FixtureRuntime rt;
    Clip* top = nullptr;
    int restarts = 0;
    FixtureHost() { start(); }
    void start() {
        // The stage owns this clip and top merely points to it. A reset of the stage leaves the
        // old pointer stale, so start() sets it again before anything uses it.
        top = &rt.stage().root().addChild(std::make_unique<Clip>());
        auto& scene = top->addChild(Classes::make("fixture_scene"));
        scene.name = "scene";
        scene.child("h1").onTap([&scene] { scene.clip("door").gotoAndStop("open"); });
        scene.clip("door").child("gotoWin").onTap([this] { rt.runtime->stage().quit(); });
        rt.stage().settle();
    }
    Runtime& runtime() override { return *rt.runtime; }
    Clip& pathRoot() override { return *top; }
    void restart() override {
        // The old scene goes before start() builds the new one, handlers included; without the new
        // handlers, taps after a restart would do nothing.
        rt.stage().reset();
        ++restarts;
        start();
    }
};

struct PlaytestTest : ::testing::Test {
    // The host comes before the playtest, which is built from it, and is destroyed after it.
    FixtureHost host;
    Playtest playtest{host};
    // Messages add up over several runs in one test. Where a message is compared from its start,
    // earlier runs must have left this empty, or the run uses a stream of its own.
    std::ostringstream err;
    int run(const std::string& script) { return playtest.run(script, "fixture.play", err); }
};

TEST_F(PlaytestTest, TapsThroughTheFixtureScene) {
    // The door goes from frame 1 to 2 by the tap on h1, and the restart brings it back to 1. The
    // second opening taps the stage point 110, 110, inside h1, so both forms of tap are covered
    // before gotoWin quits. The comment and the blank line do nothing.
    EXPECT_EQ(run("# the door opens on the hotspot\n"
                  "expect frame scene/door 1\n"
                  "expect hidden scene/door/gotoWin\n"
                  "tap scene/h1\n"
                  "\n"
                  "expect frame scene/door 2\n"
                  "expect shown scene/door/gotoWin\n"
                  "expect text scene/txt \"欢迎 Welcome\"\n"
                  "expect colour scene/txt FFFFFF\n"
                  "wait 100\n"
                  "frames 3\n"
                  "restart\n"
                  "expect frame scene/door 1\n"
                  "tap 110 110\n"
                  "tap scene/door/gotoWin\n"
                  "expect quit\n"),
              0)
        << err.str();
    EXPECT_EQ(host.restarts, 1);
}

TEST_F(PlaytestTest, FailuresNameFileLineCommandAndReason) {
    // A message is file, line, command and reason. The command is echoed with its quotes removed,
    // as in Hello, but a line whose quote never closes is echoed as written. The limits stand for
    // ten minutes: 18000 frames at 30 a second are 600000 ms. Eleven nines are still read as a
    // number and fail the limit, while twenty exceed 64 bits and fail as no number.
    struct Case {
        // A std::string, so that a script can hold a NUL byte: that case passes its length, 11,
        // because a plain literal would end at the NUL. The NUL is the eighth byte, and columns
        // count from 1.
        std::string script;
        std::string message;
    } cases[] = {
        {"wait 10\ntap scene/door/gotoWin\n", "fixture.play:2: tap scene/door/gotoWin: scene/door/gotoWin is not shown\n"},
        {"tap scene/nothing\n", "fixture.play:1: tap scene/nothing: no object \"nothing\" in scene\n"},
        {"expect frame scene/door 2\n", "fixture.play:1: expect frame scene/door 2: frame 1\n"},
        {"expect text scene/txt \"Hello\"\n",
         "fixture.play:1: expect text scene/txt Hello: the text is \"欢迎 Welcome\"\n"},
        {"expect colour scene/txt 00ff00\n", "fixture.play:1: expect colour scene/txt 00ff00: the colour is FFFFFF\n"},
        {"expect colour scene/txt green\n", "fixture.play:1: expect colour scene/txt green: expects PATH RRGGBB, six hexadecimal digits\n"},
        {"expect colour scene/door FFFFFF\n", "fixture.play:1: expect colour scene/door FFFFFF: scene/door is not a text field\n"},
        {"jump scene/h1\n", "fixture.play:1: jump scene/h1: unknown command \"jump\"\n"},
        {"expect smell roses\n", "fixture.play:1: expect smell roses: unknown command \"expect smell\"\n"},
        {"expect text scene/txt \"open\n", "fixture.play:1: expect text scene/txt \"open: a quoted text is not closed\n"},
        {"wait soon\n", "fixture.play:1: wait soon: expects MS, a number of milliseconds\n"},
        {"random 1.5\n", "fixture.play:1: random 1.5: \"1.5\" is not a value in [0, 1)\n"},
        {"random nan\n", "fixture.play:1: random nan: \"nan\" is not a value in [0, 1)\n"},
        {"wait nan\n", "fixture.play:1: wait nan: expects MS, a number of milliseconds\n"},
        {"wait inf\n", "fixture.play:1: wait inf: expects MS, a number of milliseconds\n"},
        {"wait 600001\n", "fixture.play:1: wait 600001: more than 600000 ms, ten minutes of play\n"},
        {"frames 18001\n", "fixture.play:1: frames 18001: more than 18000 frames, ten minutes of play\n"},
        {"frames 99999999999\n", "fixture.play:1: frames 99999999999: more than 18000 frames, ten minutes of play\n"},
        {"frames 99999999999999999999\n", "fixture.play:1: frames 99999999999999999999: expects N, a number of frames\n"},
        {"expect sounds click\n", "fixture.play:1: expect sounds click: heard none\n"},
        {"expect quit\n", "fixture.play:1: expect quit: the app is still running\n"},
        {"dialog 1\n", "fixture.play:1: dialog 1: no dialog is open\n"},
        {std::string("wait 10\0 99\n", 11), "fixture.play:1: wait 10\\x00 99: a NUL byte at column 8 (a script is text)\n"},
        {"\xEF\xBB\xBFwait 10\n\xEF\xBB\xBFwait 10\n", "fixture.play:2: \xEF\xBB\xBFwait 10: unknown command \"\xEF\xBB\xBFwait\"\n"},
        {std::string(300, 'x') + "\n", "fixture.play:1: " + std::string(160, 'x') + "... (300 bytes): unknown command \"" +
                                            std::string(40, 'x') + "... (300 bytes)\"\n"},
    };
    // The cases share one scene, and several expect the door on frame 1, so no case here may open
    // it.
    for (auto& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(playtest.run(c.script, "fixture.play", out), 1) << c.script;
        EXPECT_EQ(out.str(), c.message);
    }
}

TEST_F(PlaytestTest, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
    // The literal is split because a hexadecimal escape takes as many digits as follow: the e of
    // expect would be read as part of the last byte.
    EXPECT_EQ(run("\xEF\xBB\xBF" "expect frame scene/door 1\n"), 0) << err.str();
}

TEST_F(PlaytestTest, AScriptThatIsNoFileIsAnError) {
    test::TempFolder folder;
    // Opening a pipe to read waits for a writer, and none comes here, so a runner that simply
    // opened the path would hang the test.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.play").c_str(), 0600), 0);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.path(), "it is a folder, not a file"},
        {folder.path() / "pipe.play", "it is not a file"},
        {folder.path() / "none.play", "missing"},
    };
    for (auto& [script, why] : cases) {
        std::ostringstream out;
        EXPECT_EQ(playtest.run(script, out), 1);
        EXPECT_EQ(out.str(), script.string() + ":0: script: cannot be read: " + why + "\n");
    }
}

// A shot that cannot be written whole fails its line, and leaves no cut picture.
TEST_F(PlaytestTest, AShotThatCannotBeWrittenFails) {
    test::TempFolder folder;
    const std::string full = (folder.path() / "full.png").string();
    // The device exists and can be opened, but it is refused for not being a regular file, before
    // the disk-full error it would give on a write.
    EXPECT_EQ(run("shot /dev/full\n"), 1);
    EXPECT_EQ(err.str(), "fixture.play:1: shot /dev/full: cannot write /dev/full: it is not a file\n");
    // A file size limit fails the writes as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit returns
    // an error that the runner can report.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Lowering the soft limit alone lets the process raise it again; a lowered hard limit could
    // not be undone without privileges.
    small.rlim_cur = 512;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::ostringstream out;
    // The result is kept and checked after the limit is back, so that the limit covers the shot
    // and not the test's own output.
    const int failed = playtest.run("shot " + full + "\n", "fixture.play", out);
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(failed, 1);
    // rfind from position 0 asks whether the text starts this way; the system's reason after it is
    // left open.
    EXPECT_EQ(out.str().rfind("fixture.play:1: shot " + full + ": cannot write " + full + ": ", 0), 0u) << out.str();
    EXPECT_FALSE(std::filesystem::exists(full));
    EXPECT_EQ(run("shot " + full + "\n"), 0) << err.str();
    // The whole picture is larger than 512 bytes, which shows that the limit really cut the first
    // attempt.
    EXPECT_GT(std::filesystem::file_size(full), 512u);
}

// The shipped font holds only the game's characters: a text it cannot draw fails the
// playtest as soon as it is shown, naming the character and where it is.
TEST_F(PlaytestTest, AShownTextTheFontCannotDrawFailsTheLine) {
    auto& sign = host.top->addChild(std::make_unique<TextField>("欢迎「龘」", TextStyle{}));
    sign.name = "sign";
    // The same script passes while the sign is hidden and fails once it is shown, so visibility
    // alone decides. U+9F98 is the third character after the greeting's two and the opening
    // bracket's one, counted from there.
    sign.visible = false;
    EXPECT_EQ(run("wait 10\n"), 0) << "a hidden text is not shown: " << err.str();
    sign.visible = true;
    std::ostringstream out;
    EXPECT_EQ(playtest.run("wait 10\n", "fixture.play", out), 1);
    EXPECT_EQ(out.str(), "fixture.play:1: wait 10: the font has no glyph for U+9F98 in \"欢迎「龘」\" shown at sign\n");
}

TEST_F(PlaytestTest, ALineAfterWhichAShownTextRunsOutOfItsBoxFails) {
    // An added command returns its failure reason, and an empty string means success. The line can
    // therefore fail only through the check made after it, on the text it has just set.
    playtest.add("say", [this](const Playtest::Args& a) {
        host.top->clip("scene").text("txt").text = a.at(0);
        return std::string();
    });
    EXPECT_EQ(run("say \"欢迎 Welcome back\"\n"), 0) << err.str();
    EXPECT_EQ(run("say \"Welcome back, professor! Glad to see you around here again\"\n"), 1);
    // The measured size follows in the message and depends on the font, so the comparison stops
    // before it.
    EXPECT_EQ(err.str().rfind("fixture.play:1: say Welcome back, professor! Glad to see you around here again: scene/txt runs "
                              "out of its box: \"Welcome back, professor! Glad to see you around here again\" is ", 0),
              0u)
        << err.str();
}

TEST_F(PlaytestTest, ATapThatWouldReachAnotherObjectFailsNamingIt) {
    Clip& scene = host.top->clip("scene");
    // The hotspot moves under the button: the button is drawn above it.
    scene.child("h1").x = 360;
    scene.child("h1").y = 290;
    scene.clip("play_bt").scaleX = 3;
    scene.clip("play_bt").scaleY = 3;
    scene.clip("play_bt").x = 300;
    EXPECT_EQ(run("tap scene/h1\n"), 1);
    EXPECT_EQ(err.str(), "fixture.play:1: tap scene/h1: the tap would reach scene/play_bt\n");
}

TEST_F(PlaytestTest, ButtonsThatTakeTheirChildrensTapsAcceptTapsOnThem) {
    int taps = 0;
    Clip& button = host.top->clip("scene").clip("play_bt");
    // With mouseChildren off, a tap on the star goes to the button itself. The runner must accept
    // that for the path of the star too, so both lines count and taps reaches 2.
    button.mouseChildren = false;
    button.onTap([&] { ++taps; });
    EXPECT_EQ(run("tap scene/play_bt/star\ntap scene/play_bt\n"), 0) << err.str();
    EXPECT_EQ(taps, 2);
}

TEST_F(PlaytestTest, RandomValuesComeFirstAndDrawsFollowTheHelpers) {
    EXPECT_EQ(run("seed 7\nrandom 0.5 0.99 0\n"), 0) << err.str();
    std::vector<int> pool{1, 2, 3, 4};
    // The given values are used up in order. 0.5 of 4 entries is index 2, which takes the 3 out of
    // the pool; 0.99 of 6 is 5.94, cut to 5 and added to 1; 0 gives index 0.
    EXPECT_EQ(Random::game().takeOne(pool), 3);
    EXPECT_EQ(Random::game().between(1, 6), 6);
    EXPECT_EQ(Random::game().index(3), 0);
    EXPECT_EQ(pool, (std::vector<int>{1, 2, 4}));
    // The three given values are spent, so this one comes from the generator and only its range is
    // checked.
    double u = Random::game().next();
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 1);
}

}  // namespace
}  // namespace fr
