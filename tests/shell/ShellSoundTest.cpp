// The root clip's sound bank and its two volumes.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/GameRoot.h"

namespace fr {
namespace {

// Listens to every sound the audio layer starts and compares label, loops and volume with what the
// root clip was asked to play. The game is built unstarted so that SetUp can add the observer
// first; otherwise the music of the start would be missed. Starts gather in one list, which take()
// hands over and empties, so tests call it to forget earlier sounds. In the root, channel carries
// the music and channel2 the newest effect.
struct ShellSoundTest : ::testing::Test {
    test::Game game{Language::Chinese, false};
    std::vector<SoundStart> started;
    void SetUp() override {
        game.runtime->audio().addObserver([this](const SoundStart& s) { started.push_back(s); });
        startGame(*game.runtime, {Language::Chinese});
    }
    GameRoot& root() { return GameRoot::get(); }
    std::vector<SoundStart> take() { return std::exchange(started, {}); }
};

TEST_F(ShellSoundTest, StartUpStopsOnTheThirdFrameWithTheMusicLoopingOnce) {
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_FALSE(root().isPlaying());
    auto heard = take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].label, "music");
    EXPECT_EQ(heard[0].loops, 999);
    EXPECT_EQ(heard[0].volume, 1);
    root().playSound("music");
    // The music already runs, so a second request starts nothing.
    EXPECT_TRUE(take().empty()) << "the music is never doubled";
    try {
        root().playSound("no_such_sound");
        FAIL() << "an unknown sound name played nothing and said nothing";
    } catch (const ArtError& e) {
        // The error must quote the name that was asked for.
        EXPECT_NE(std::string(e.what()).find("\"no_such_sound\""), std::string::npos) << e.what();
    }
    // The clip stands still on frame 3; if it played on, it could run through its start again and
    // request the music anew.
    game.stage().advanceFrames(90);
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_TRUE(take().empty());
}

TEST_F(ShellSoundTest, EveryEffectOfTheTableStartsOnceFromTheRootVolume) {
    // Drops the start-up music, so that the list below lines up with the effects one to one.
    take();
    std::vector<std::string> effects;
    for (auto& [name, asset] : GameRoot::soundTable())
        if (name != "music") effects.push_back(name);
    ASSERT_EQ(effects.size(), 20u);
    for (auto& name : effects) root().playSound(name);
    auto heard = take();
    ASSERT_EQ(heard.size(), effects.size());
    for (size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(heard[i].label, effects[i]);
        EXPECT_EQ(heard[i].loops, 0);
        EXPECT_EQ(heard[i].volume, 1);
    }
}

TEST_F(ShellSoundTest, ToggleSilencesTheNewestEffectAndTheMusicButNotOlderEffects) {
    root().playSound("stone_door");
    // A copy of the handle is needed, because playing click puts the new effect into channel2 and
    // the root no longer reaches stone_door.
    const SoundChannel older = root().channel2;
    root().playSound("click");
    take();
    root().setSnd("music", 0);
    root().setSnd("sound", 0);
    EXPECT_EQ(root().musicVolume, 0);
    EXPECT_EQ(root().soundVolume, 0);
    EXPECT_EQ(root().channel.volume(), 0) << "the music";
    EXPECT_EQ(root().channel2.volume(), 0) << "the newest effect";
    EXPECT_EQ(older.volume(), 1) << "an older effect finishes at its old volume";
    root().playSound("take");
    // With the sound off an effect still starts, but at volume 0.
    ASSERT_EQ(take().at(0).volume, 0);

    root().setSnd("music", 1);
    root().setSnd("sound", 1);
    EXPECT_EQ(root().channel.volume(), 1);
    root().playSound("take");
    root().playSound("music");
    auto heard = take();
    ASSERT_EQ(heard.size(), 1u) << "the music goes on, it does not start again";
    EXPECT_EQ(heard[0].volume, 1);
}

// The setting is cut to a whole number, not rounded: 0.7 becomes 0 and 1.9 becomes 1. No effect
// has played yet, so channel2 must accept a volume even then.
TEST_F(ShellSoundTest, ToggleBeforeAnyEffectWorksOnThePlaceholderAndDropsFractions) {
    root().setSnd("sound", 0.7);
    EXPECT_EQ(root().soundVolume, 0);
    EXPECT_EQ(root().channel2.volume(), 0);
    EXPECT_EQ(root().volume, 0);
    EXPECT_EQ(root().channel.volume(), 1) << "the music keeps its own volume";
    root().setSnd("music", 1.9);
    EXPECT_EQ(root().musicVolume, 1);
}

TEST_F(ShellSoundTest, RestartBringsBothVolumesBackToOn) {
    root().setSnd("music", 0);
    root().setSnd("sound", 0);
    // Going to the background sets the global volume to 0, so the restart has three volumes to
    // bring back: music, sound and global.
    game.stage().deactivate();
    take();
    // The old handle is copied before the restart, since root().channel refers to the new music
    // afterwards. Checking that it plays now gives the later check its meaning.
    const SoundChannel oldMusic = root().channel;
    ASSERT_TRUE(oldMusic.playing());
    GameHost(*game.runtime, {Language::Chinese}).restart();
    EXPECT_FALSE(oldMusic.playing()) << "the ended app's music stops with it";
    EXPECT_EQ(root().soundVolume, 1);
    EXPECT_EQ(root().musicVolume, 1);
    EXPECT_EQ(root().volume, 1);
    EXPECT_EQ(game.runtime->audio().globalVolume(), 1);
    auto heard = take();
    // A single start means the new run began its music once, at full volume in spite of the
    // earlier settings.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].label, "music");
    EXPECT_EQ(heard[0].volume, 1);
}

}  // namespace
}  // namespace fr
