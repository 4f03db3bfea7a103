/*
 * Checks that Audio still works when SDL can open no audio device: the file is decoded, observers
 * hear of the start, and the handle and global volumes are remembered, though nothing plays. A
 * missing asset still throws.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TempFolder.h"
#include "ToneWav.h"
#include "fr/Audio.h"

namespace fr {
namespace {

// No audio driver at all: the game still loads, starts and reports its sounds.
class AudioWithoutDeviceTest : public ::testing::Test {
protected:
    // SDL counts audio starts, so one quit may not be enough; the loop runs until none is left.
    // The bad driver name must be set before the Audio is made.
    AudioWithoutDeviceTest() {
        while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
        test::writeBytes(folder.path() / "s_tone.wav", test::toneWav(1.5));
    }
    // The environment outlives the test, so the dummy driver is named again.
    ~AudioWithoutDeviceTest() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

    test::TempFolder folder;
};

TEST_F(AudioWithoutDeviceTest, SoundsLoadStartAndReportSilently) {
    Audio audio({folder.path().string()});
    std::vector<SoundStart> heard;
    audio.addObserver([&heard](const SoundStart& start) { heard.push_back(start); });
    const auto tone = audio.load("s_tone", "ok");
    EXPECT_NEAR(tone->seconds(), 1.5, 0.01);
    SoundChannel channel = audio.play(*tone, 0.75, 2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].label, "ok");
    EXPECT_DOUBLE_EQ(heard[0].volume, 0.75);
    EXPECT_EQ(heard[0].loops, 2);
    EXPECT_FALSE(channel.playing());
    channel.setVolume(0.25);
    EXPECT_DOUBLE_EQ(channel.volume(), 0.25);
    audio.setGlobalVolume(0);
    EXPECT_DOUBLE_EQ(audio.globalVolume(), 0.0);
    EXPECT_THROW(audio.load("s_nowhere", "nowhere"), std::runtime_error);
}

}  // namespace
}  // namespace fr
