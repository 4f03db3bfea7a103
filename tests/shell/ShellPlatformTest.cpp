// The platform services: the channel file, analytics, the app's trips to the background.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "GameFixture.h"
#include "PackageCopy.h"
#include "ShellStandIns.h"
#include "TempFolder.h"
#include "fr/GameRoot.h"
#include "fr/SdkManager.h"

namespace fr {
namespace {

namespace fs = std::filesystem;
using Event = std::pair<std::string, std::string>;
using Events = std::vector<Event>;

// Turns the recorded analytics into kind and value pairs, so tests can compare whole sequences
// with one expected list. Most tests below start a game, either the shared fixture or one on a
// package with its own channel file, and then follow the channel identifier from SdkManager into
// the reported events. The events are read without being removed, so back() is the latest one.
// Others send the app to the background and back, restart it, or press the phone's Back key.
Events analyticsEvents(Runtime& runtime) {
    Events out;
    for (auto& e : runtime.analytics().events()) out.emplace_back(e.kind, e.value);
    return out;
}

// The game on a channel file of its own, or none.
struct ChannelGame {
    test::TempFolder folder;
    // The channel file is left out of the links so that a real file can be written under that
    // name; writing through a link would change the built package.
    test::PackageCopy package{{"channel.txt"}};
    std::unique_ptr<Runtime> runtime;
    explicit ChannelGame(const std::optional<std::string>& channelFile) {
        // Without a value no file is written, so the package has no channel file at all. An empty
        // string, in contrast, writes a file of length 0.
        if (channelFile) test::writeBytes(package.root() / "channel.txt", *channelFile);
        RuntimeOptions o = appRuntimeOptions(true, folder.path() / "store");
        o.assets = {package.root()};
        runtime = std::make_unique<Runtime>(o);
        // Must come before startGame, or the events of the start would not be kept.
        runtime->analytics().keepEvents();
        startGame(*runtime, {Language::Chinese});
    }
    // stopGame still needs the runtime, so the runtime is released only after it, and before the
    // folders it works on are removed.
    ~ChannelGame() {
        stopGame(*runtime);
        runtime.reset();
    }
};

TEST(ShellPlatform, ShippedChannelFileIsReadAfterTheStartUpHasReturned) {
    std::optional<std::string> channelDuringStartUp;
    // Declared before the game, so that the start-up already builds this title. Its set-up notes
    // the channel at that moment, which must still be the default; the file's identifier may
    // arrive only afterwards.
    Classes::StandIn cover("cover_mc", [&] {
        auto w = std::make_unique<test::NotingWindow>();
        w->onSetup = [&](test::NotingWindow&) { channelDuringStartUp = SdkManager::channelID; };
        return w;
    });
    test::Game game;
    EXPECT_EQ(channelDuringStartUp, std::optional<std::string>(build::defaultChannel));
    EXPECT_EQ(SdkManager::channelID, "official") << "without the byte-order mark and the newline";
    const std::string device = game.runtime->analytics().deviceId();
    ASSERT_FALSE(device.empty());
    // The first event carries the identifier from the file rather than the default, so analytics
    // waited for the read.
    EXPECT_EQ(analyticsEvents(*game.runtime),
              (Events{{"start", "official"}, {"account", device}, {"account_type", "anonymous"}}));
}

TEST(ShellPlatform, ChannelFileGivesItsIdentifierOrLeavesTheDefault) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::string channel;
    };
    // A leading UTF-8 byte-order mark and white space at the end are removed: the mark, store-7
    // and a Windows line end give store-7. If nothing is left, the text is too large, or a line
    // break stands inside it, the default stays.
    const Case cases[] = {
        {"missing", std::nullopt, build::defaultChannel},
        {"empty", std::string(), build::defaultChannel},
        {"a mark and white space only", std::string("\xEF\xBB\xBF \r\n"), build::defaultChannel},
        {"a mark and a Windows line end", std::string("\xEF\xBB\xBF" "store-7\r\n"), "store-7"},
        {"plain", std::string("huawei"), "huawei"},
        {"larger than a channel file", std::string(100000, 'a'), build::defaultChannel},
        {"two lines", std::string("huawei\nxiaomi"), build::defaultChannel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelGame game(c.file);
        EXPECT_EQ(SdkManager::channelID, c.channel);
        // The analytics start once the file is read, whatever it held.
        const std::string device = game.runtime->analytics().deviceId();
        EXPECT_FALSE(device.empty());
        EXPECT_EQ(analyticsEvents(*game.runtime),
                  (Events{{"start", c.channel}, {"account", device}, {"account_type", "anonymous"}}));
        EXPECT_EQ(game.runtime->native().openDialog(), std::nullopt) << "nothing is shown to the player";
        EXPECT_EQ(main::inst->currentWindow, "cover");
        // Coming to the foreground reports another start, which must carry the same channel.
        game.runtime->stage().activate();
        EXPECT_EQ(analyticsEvents(*game.runtime).back(), (Event("start", c.channel)));
    }
}

// The background works on the global volume, the player's choice on the volumes of music and
// sound. Both settings are tried, since a return that simply turned everything on would pass with
// 1 and fail with 0.
TEST(ShellPlatform, BackgroundSilencesTheAppAndForegroundLeavesThePlayersSetting) {
    for (int setting : {1, 0}) {
        SCOPED_TRACE("sound setting " + std::to_string(setting));
        test::Game game;
        GameRoot& root = GameRoot::get();
        root.setSnd("music", setting);
        root.setSnd("sound", setting);
        game.stage().deactivate();
        EXPECT_EQ(game.runtime->audio().globalVolume(), 0);
        EXPECT_EQ(analyticsEvents(*game.runtime).back().first, "pause");
        game.stage().activate();
        EXPECT_EQ(game.runtime->audio().globalVolume(), 1);
        EXPECT_TRUE(game.stage().keepAwake());
        EXPECT_EQ(analyticsEvents(*game.runtime).back(), Event("start", "official"));
        EXPECT_EQ(root.soundVolume, setting);
        EXPECT_EQ(root.musicVolume, setting);
        EXPECT_EQ(root.channel.volume(), setting);
    }
}

TEST(ShellPlatform, RestartPutsTheDefaultChannelBackAndTheQuitDialogStillAnswers) {
    ChannelGame game(std::nullopt);
    // Stands for an identifier read in an earlier run. This package has no channel file to
    // overwrite it, so the restart itself must put the default back.
    SdkManager::channelID = "read-before";
    GameHost(*game.runtime, {Language::Chinese}).restart();
    EXPECT_EQ(SdkManager::channelID, build::defaultChannel);
    // The dialog is tried after the restart to show that the key and the first button are
    // connected to the new run.
    game.runtime->stage().key(Key::Back);
    ASSERT_TRUE(game.runtime->native().answer(1));
    game.runtime->stage().settle();
    EXPECT_TRUE(game.runtime->stage().quitRequested());
}

// On a phone the Back key arrives as a key event of its own, and must still reach the
// game rather than close it; the game turns only in landscape.
TEST(ShellPlatform, ThePhonesBackKeyOpensTheQuitDialog) {
    test::Game game;
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON), "1");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Nothing but the type and the scancode is filled in; the other fields stay zero from the
    // braces above. The key must therefore be recognised by its scancode.
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    // The pushed event waits in SDL's queue until the runtime handles it here.
    game.runtime->handleEvents();
    EXPECT_EQ(game.runtime->native().openDialog(), std::optional<std::string>("是否退出游戏？"));
    EXPECT_FALSE(game.stage().quitRequested());
}

}  // namespace
}  // namespace fr
