/*
 * Tests how sounds are found, loaded, played and reported, on SDL's dummy driver with tones
 * written to two temporary folders. A test loads a sound by asset name and label, plays it, and
 * checks the outcome through observers, the returned channel handle and the mixer's own state. The
 * mixer is shared by the whole process, so the driver must be up before an Audio is made and stay
 * up until it is gone. Loads made ahead run on another thread, and get collects their result or
 * error.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "TempFolder.h"
#include "ToneWav.h"
#include "fr/Audio.h"

namespace fr {
namespace {

// The volume of every mixer channel that is sounding now.
std::vector<int> soundingVolumes() {
    std::vector<int> volumes;
    // Passing -1 asks without changing: Mix_AllocateChannels returns the channel count and
    // Mix_Volume the channel's volume, from 0 to MIX_MAX_VOLUME.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    }
    return volumes;
}

// The app starts SDL's audio before it makes its Audio; headless, on the dummy driver.
struct DummyAudioDriver {
    DummyAudioDriver() {
        // SDL reads the variable when the audio subsystem starts, so it must be set first; the 1
        // overwrites a value already there.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    }
    ~DummyAudioDriver() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

// The order of the members matters. driver comes first so that SDL's audio starts before audio is
// made and ends after it is destroyed, and the folders precede audio because its initialiser calls
// folders(). The constructor body writes the files when audio already exists, so a load has to
// find files added later.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        test::writeBytes(second.path() / "s_only_second.wav", test::toneWav(1.0));
        // The two copies of s_both last 0.5 and 2 seconds, so the length tells which folder a load
        // came from.
        test::writeBytes(first.path() / "s_both.wav", test::toneWav(0.5));
        test::writeBytes(second.path() / "s_both.wav", test::toneWav(2.0));
        // Long enough to be still sounding when a test ends.
        test::writeBytes(first.path() / "s_long.wav", test::toneWav(20.0));
    }

    std::vector<std::string> folders() const {
        return {first.path().string(), second.path().string()};
    }

    DummyAudioDriver driver;
    test::TempFolder first;
    test::TempFolder second;
    std::unique_ptr<Audio> audio = std::make_unique<Audio>(folders());
};

TEST_F(AudioTest, LoadsFromTheFirstFolderThatHasTheAsset) {
    const auto both = audio->load("s_both", "both");
    EXPECT_EQ(both->asset(), "s_both");
    EXPECT_EQ(both->label(), "both");
    EXPECT_NEAR(both->seconds(), 0.5, 0.01);
    EXPECT_NEAR(audio->load("s_only_second", "only")->seconds(), 1.0, 0.01);
}

TEST_F(AudioTest, MissingAssetErrorNamesIt) {
    try {
        audio->load("s_nowhere", "nowhere");
        FAIL() << "a missing sound loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("s_nowhere"), std::string::npos) << error.what();
    }
}

TEST_F(AudioTest, UnreadableAssetErrorNamesIt) {
    // 30 bytes end inside the 44-byte WAV header, before any sample, so the load must throw rather
    // than warn of a cut sound.
    test::writeBytes(first.path() / "s_torn.wav", test::toneWav(1.0).substr(0, 30));
    try {
        audio->load("s_torn", "torn");
        FAIL() << "a torn sound loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("s_torn"), std::string::npos) << error.what();
    }
}

// Sounds loaded on the loading thread: one asked for at once, well before its turn, or while
// the thread is at it, is the sound, loaded once; a failed one says which it was each time.
TEST_F(AudioTest, SoundsLoadedAheadAreNeverLostWhenWantedEarly) {
    std::vector<std::shared_ptr<SoundLoad>> loads;
    // Twenty-four loads of a 20-second sound queue up before the short one, so last is wanted
    // while its turn is probably still far off.
    for (int i = 0; i < 24; ++i) loads.push_back(audio->loadAhead("s_long", "long"));
    const auto last = audio->loadAhead("s_only_second", "only");
    const auto broken = audio->loadAhead("s_nowhere", "nowhere");
    const auto wanted = last->get();
    ASSERT_TRUE(wanted);
    EXPECT_EQ(wanted->label(), "only");
    EXPECT_NEAR(wanted->seconds(), 1.0, 0.01);
    EXPECT_EQ(last->get(), wanted) << "loaded once and kept";
    std::vector<SoundStart> heard;
    audio->addObserver([&heard](const SoundStart& start) { heard.push_back(start); });
    for (auto& load : loads) {
        const auto sound = load->get();
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->seconds(), 20.0, 0.01);
        audio->play(*sound, 1);
    }
    EXPECT_EQ(heard.size(), loads.size());
    // The second get must throw as well: a failure may not turn into an empty result.
    for (int twice = 0; twice < 2; ++twice) {
        try {
            broken->get();
            ADD_FAILURE() << "a missing sound loaded ahead";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("s_nowhere"), std::string::npos) << error.what();
        }
    }
}

// The audio ends with loads not started: they stay unloaded, and say so when wanted.
TEST_F(AudioTest, ALoadNotStartedWhenTheAudioEndsSaysSo) {
    std::vector<std::shared_ptr<SoundLoad>> loads;
    for (int i = 0; i < 64; ++i) loads.push_back(audio->loadAhead("s_long", "long"));
    // How many of the 64 loads finish before the reset depends on timing, so a loaded sound and
    // the error are both accepted. The load handles outlive the audio, and get must still return
    // or throw instead of waiting for a thread that has ended.
    audio.reset();
    for (auto& load : loads) {
        try {
            EXPECT_TRUE(load->get());
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("s_long was not loaded before the audio ended"), std::string::npos)
                << error.what();
        }
    }
}

// SDL plays what there is of a cut file without a word: the log names it.
TEST_F(AudioTest, ASoundShorterThanItsHeaderSaysIsLoggedWithItsName) {
    const std::string wav = test::toneWav(1.0);
    const std::string ogg = test::readBytes(std::filesystem::path(build::buildAssets) / "sounds" / "s_win.ogg");
    ASSERT_FALSE(ogg.empty());
    // The whole file is a 44-byte header and 44100 bytes of samples, 44144 in all. Half is 22072,
    // and less the header that leaves the 22028 bytes named in the expected log.
    test::writeBytes(first.path() / "s_cut.wav", wav.substr(0, wav.size() / 2));
    test::writeBytes(first.path() / "s_cut_ogg.ogg", ogg.substr(0, ogg.size() * 3 / 4));
    test::writeBytes(first.path() / "s_whole.ogg", ogg);
    struct Case {
        const char* asset;
        std::string log;
    } cases[] = {
        {"s_cut", "the sound s_cut (" + (first.path() / "s_cut.wav").string() +
                      ") is cut short: its header says 44100 bytes of samples, the file holds 22028"},
        {"s_cut_ogg", "the sound s_cut_ogg (" + (first.path() / "s_cut_ogg.ogg").string() + ") is cut short: "},
        {"s_whole", ""},
        {"s_both", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.asset);
        ::testing::internal::CaptureStderr();
        // An exception must not leave the loop here, or the capture of stderr would stay open.
        try {
            audio->load(c.asset, c.asset);
        } catch (const std::runtime_error&) {
            // A cut Vorbis stream may not decode at all: that it was named is what counts.
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        if (c.log.empty()) EXPECT_EQ(log.find("cut short"), std::string::npos) << log;
        else EXPECT_NE(log.find(c.log), std::string::npos) << log;
    }
}

TEST_F(AudioTest, ObserversSeeEveryStartWithLabelVolumeAndLoops) {
    std::vector<SoundStart> heard;
    int secondObserverCalls = 0;
    audio->addObserver([&heard](const SoundStart& start) { heard.push_back(start); });
    audio->addObserver([&secondObserverCalls](const SoundStart&) { ++secondObserverCalls; });
    const auto both = audio->load("s_both", "click");
    const auto music = audio->load("s_long", "music");
    audio->play(*both, 0.5);
    audio->play(*music, 1.0, 999);
    audio->play(*both, 3.0);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].label, "click");
    EXPECT_DOUBLE_EQ(heard[0].volume, 0.5);
    EXPECT_EQ(heard[0].loops, 0);
    EXPECT_EQ(heard[1].label, "music");
    EXPECT_EQ(heard[1].loops, 999);
    EXPECT_DOUBLE_EQ(heard[2].volume, 1.0) << "volumes are kept within 0 to 1";
    EXPECT_EQ(secondObserverCalls, 3);
}

// A default-made SoundChannel belongs to no sound; it stores the volume but must touch no mixer
// channel.
TEST_F(AudioTest, PlaceholderKeepsItsVolumeAndPlaysNothing) {
    SoundChannel placeholder;
    placeholder.setVolume(0.25);
    EXPECT_DOUBLE_EQ(placeholder.volume(), 0.25);
    EXPECT_FALSE(placeholder.playing());
    EXPECT_TRUE(soundingVolumes().empty());
}

TEST_F(AudioTest, HandleVolumeIsItsChannelVolume) {
    const auto sound = audio->load("s_long", "long");
    SoundChannel channel = audio->play(*sound, 0.5);
    EXPECT_TRUE(channel.playing());
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64 on the channel.
    EXPECT_EQ(soundingVolumes(), std::vector<int>{MIX_MAX_VOLUME / 2});
    channel.setVolume(0);
    EXPECT_EQ(soundingVolumes(), std::vector<int>{0});
    EXPECT_TRUE(channel.playing());
}

TEST_F(AudioTest, EndedHandleLeavesTheNewerSoundOnItsChannelAlone) {
    const auto sound = audio->load("s_long", "long");
    SoundChannel ended = audio->play(*sound, 1.0);
    // The -1 halts all channels, which frees them for newer to reuse. The ended handle must notice
    // that its sound is over, or its setVolume(0) would mute the newer one.
    Mix_HaltChannel(-1);
    EXPECT_FALSE(ended.playing());
    SoundChannel newer = audio->play(*sound, 1.0);
    ended.setVolume(0);
    EXPECT_DOUBLE_EQ(ended.volume(), 0.0);
    EXPECT_EQ(soundingVolumes(), std::vector<int>{MIX_MAX_VOLUME});
    EXPECT_TRUE(newer.playing());
    newer.setVolume(0.5);
    EXPECT_EQ(soundingVolumes(), std::vector<int>{MIX_MAX_VOLUME / 2});
}

TEST_F(AudioTest, ManySoundsOverlap) {
    const auto sound = audio->load("s_long", "long");
    std::vector<SoundChannel> channels;
    // SDL_mixer starts with 8 channels by default, so 80 sounds at once need more to be allocated.
    for (int i = 0; i < 80; ++i) channels.push_back(audio->play(*sound, 1.0));
    for (const SoundChannel& channel : channels) EXPECT_TRUE(channel.playing());
    EXPECT_EQ(soundingVolumes().size(), channels.size());
}

TEST_F(AudioTest, GlobalVolumeScalesTheWholeMixer) {
    const auto sound = audio->load("s_long", "long");
    SoundChannel channel = audio->play(*sound, 0.5);
    audio->setGlobalVolume(0.5);
    EXPECT_DOUBLE_EQ(audio->globalVolume(), 0.5);
    // The global volume goes to the mixer's master volume, 64 of 128 here, while the channel
    // volume stays as it was; the two multiply when the sound is mixed.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    EXPECT_DOUBLE_EQ(channel.volume(), 0.5);
    EXPECT_EQ(soundingVolumes(), std::vector<int>{MIX_MAX_VOLUME / 2}) << "the handle keeps its own volume";
    audio->setGlobalVolume(0);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);

    // The new Audio is made before the assignment destroys the old one, so the master volume it
    // sets must survive the old one's end.
    audio = std::make_unique<Audio>(folders());
    EXPECT_DOUBLE_EQ(audio->globalVolume(), 1.0);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME) << "a new start is heard again";
}

}  // namespace
}  // namespace fr
