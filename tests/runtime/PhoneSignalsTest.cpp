/*
 * Tells the runtime about insets and audio focus through the phone:: functions and checks that
 * they take effect. A signal is told first and handleEvents() then applies it, after which the
 * tests look at the stage, the next frame or SDL_mixer's paused state. What was told outlives a
 * runtime, so the fixture puts it back at the end of each test.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"
#include "fr/PhoneSignals.h"

namespace fr {
namespace {

// What a phone's activity tells reaches the game through the loop's events.
struct PhoneSignalsTest : ::testing::Test {
    test::FixtureRuntime rt{[](RuntimeOptions& o) { o.phoneSignals = true; }};
    PhoneSignalsTest() {
        rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
        // Events left from the start are dropped and one frame is drawn, so that a later present()
        // returns true because of the signal under test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        rt.runtime->present();
    }
    ~PhoneSignalsTest() override {
        // No insets and the focus held are the state the next test expects to start from.
        phone::tellInsets({});
        phone::tellAudioFocus(true);
    }
};

TEST_F(PhoneSignalsTest, NewInsetsMoveTheStageAndDrawItAgain) {
    EXPECT_FALSE(rt.runtime->present());
    // The phone turned round: the cutout went from one short edge to the other.
    for (Insets insets : {Insets{96, 0, 0, 0}, Insets{0, 0, 96, 0}}) {
        phone::tellInsets(insets);
        rt.runtime->handleEvents();
        EXPECT_EQ(rt.runtime->safeArea(), insets);
        EXPECT_TRUE(rt.runtime->present()) << "drawn again though the stage did not change";
        const SDL_Rect r = rt.runtime->stageRect();
        // The stage is 864 wide both times, but starts at 96 with the cutout on the left and at 0
        // with it on the right.
        EXPECT_EQ(std::make_tuple(r.x, r.w), std::make_tuple(insets.left, 960 - 96));
    }
}

TEST_F(PhoneSignalsTest, ADesktopRunKeepsItsOwnSafeArea) {
    // The old runtime is destroyed before the options change and the new one is built, so two
    // never exist together.
    rt.runtime.reset();
    rt.options.phoneSignals = false;
    rt.options.safeArea = {10, 20, 30, 40};
    rt.runtime = std::make_unique<Runtime>(rt.options);
    phone::tellInsets({96, 0, 0, 0});
    rt.runtime->handleEvents();
    EXPECT_EQ(rt.runtime->safeArea(), (Insets{10, 20, 30, 40}));
}

TEST_F(PhoneSignalsTest, TheMusicWaitsWhileAnotherAppHasTheAudioFocus) {
    Audio& audio = rt.runtime->audio();
    const auto music = audio.load("s_music", "music");
    const auto click = audio.load("s_click", "click");
    ASSERT_TRUE(music->music()) << "the music streams";
    audio.setGlobalVolume(0.5);
    const SoundChannel playing = audio.play(*music, 0.8, 999);
    ASSERT_TRUE(playing.playing());

    phone::tellAudioFocus(false);
    rt.runtime->handleEvents();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_TRUE(playing.playing()) << "paused where it was, not ended";
    EXPECT_TRUE(audio.play(*click, 1.0).playing()) << "the effects play as before";
    // The game starts its music again (a restart) while the focus is away: it waits too.
    const SoundChannel again = audio.play(*music, 0.8, 999);
    EXPECT_EQ(Mix_PausedMusic(), 1);

    phone::tellAudioFocus(true);
    rt.runtime->handleEvents();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_TRUE(again.playing());
    EXPECT_DOUBLE_EQ(audio.globalVolume(), 0.5) << "the volumes are the game's, as they were";
    EXPECT_DOUBLE_EQ(again.volume(), 0.8);
}

TEST_F(PhoneSignalsTest, AFocusLostBeforeTheStartHoldsTheFirstMusic) {
    rt.runtime.reset();
    // Told while no runtime exists: the new one has to pick up the focus as it stands, without an
    // event to announce it.
    phone::tellAudioFocus(false);
    rt.runtime = std::make_unique<Runtime>(rt.options);
    const auto music = rt.runtime->audio().load("s_music", "music");
    rt.runtime->audio().play(*music, 1.0, 999);
    EXPECT_EQ(Mix_PausedMusic(), 1);
}

}  // namespace
}  // namespace fr
