// The stage inside a phone's safe area: the insets of its cutout and system bars are kept
// clear and filled, the stage keeps its exact fit in what is left, and taps on the output
// find what is drawn under them.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"
#include "fr/PhoneSignals.h"

namespace fr {
namespace {

TEST(SafeAreaTest, InsetsAreFourPixelCountsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<Insets> insets;
    } cases[] = {
        {"0,0,0,0", Insets{}},
        {"80,0,40,20", Insets{80, 0, 40, 20}},
        {"", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,2,3,4,5", std::nullopt},
        {"-1,0,0,0", std::nullopt},
        {"1, 2,3,4", std::nullopt},
        {"1,2,3,4px", std::nullopt},
        {"a,b,c,d", std::nullopt},
        {"1,,3,4", std::nullopt},
        {"99999,0,0,0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInsets(c.text), c.insets) << '"' << c.text << '"';
}

TEST(SafeAreaTest, TheSafeRectangleIsWhatTheInsetsLeaveAndNeverNothing) {
    struct Case {
        Insets insets;
        int w, h;
        SDL_Rect rect;
    } cases[] = {
        {{}, 960, 540, {0, 0, 960, 540}},
        {{80, 0, 40, 20}, 1200, 600, {80, 0, 1080, 580}},
        {{0, 30, 0, 30}, 2400, 1080, {0, 30, 2400, 1020}},
        // Insets that take the whole screen leave a pixel, so the stage still has a scale.
        {{700, 0, 700, 0}, 1200, 600, {700, 0, 1, 600}},
        {{5000, 0, 0, 5000}, 1200, 600, {1199, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const SDL_Rect r = safeRect(c.insets, c.w, c.h);
        EXPECT_EQ(std::make_tuple(r.x, r.y, r.w, r.h), std::make_tuple(c.rect.x, c.rect.y, c.rect.w, c.rect.h))
            << c.insets.left << "," << c.insets.top << "," << c.insets.right << "," << c.insets.bottom << " of " << c.w
            << "x" << c.h;
    }
}

// The fixture scene on a headless screen of w x h with the insets, as drawn.
struct Screen {
    SDL_Surface* picture = nullptr;
    Screen(int w, int h, Insets insets) {
        test::FixtureRuntime rt;
        rt.options.width = w, rt.options.height = h, rt.options.safeArea = insets;
        rt.runtime.reset();
        rt.runtime = std::make_unique<Runtime>(rt.options);
        rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
        rt.runtime->render(true);
        picture = rt.runtime->canvas().read();
    }
    ~Screen() { SDL_FreeSurface(picture); }
    Uint32 at(int x, int y) const {
        return static_cast<const Uint32*>(picture->pixels)[size_t(y) * size_t(picture->pitch / 4) + size_t(x)];
    }
};

TEST(SafeAreaTest, TheStageFillsTheSafeRectangleExactlyAndTheRestIsFilled) {
    const Insets insets{80, 10, 40, 30};
    const Screen phone(1200, 600, insets), alone(1080, 560, {});
    ASSERT_TRUE(phone.picture && alone.picture);
    ASSERT_EQ(phone.picture->w, 1200);
    Uint32 black = SDL_MapRGBA(phone.picture->format, 0, 0, 0, 255);
    int filled = 0, stage = 0, differ = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 1200; ++x) {
            const bool inside = x >= 80 && x < 1160 && y >= 10 && y < 570;
            if (!inside) filled += phone.at(x, y) == black;
            else differ += phone.at(x, y) != alone.at(x - 80, y - 10);
            stage += inside;
        }
    }
    EXPECT_EQ(filled, 1200 * 600 - stage) << "the cutout's and the bars' bands are filled";
    EXPECT_EQ(differ, 0) << "the stage in the safe rectangle is the stage on a screen of that size";
}

struct SafeAreaTapTest : ::testing::Test {
    test::FixtureRuntime rt;
    int taps = 0;
    SafeAreaTapTest() {
        rt.options.width = 1200, rt.options.height = 600, rt.options.safeArea = {80, 10, 40, 30};
        rt.runtime.reset();
        rt.runtime = std::make_unique<Runtime>(rt.options);
        Clip& scene = rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
        scene.child("h1").onTap([this] { ++taps; });
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void tapPixel(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
            SDL_PushEvent(&e);
        }
        rt.runtime->handleEvents();
    }
};

TEST_F(SafeAreaTapTest, ATapFindsWhatIsDrawnUnderIt) {
    // h1 covers the stage from (60, 60) to (160, 160); the stage is 1080 x 560 from (80, 10).
    tapPixel(80 + 110 * 1080 / 960, 10 + 110 * 560 / 540);
    EXPECT_EQ(taps, 1);
    // Where h1 would be on a screen without the insets, the stage shows something else.
    tapPixel(110 * 1200 / 960, 110 * 600 / 540);
    EXPECT_EQ(taps, 1);
    // The cutout's band is off the stage.
    tapPixel(40, 10 + 110 * 560 / 540);
    EXPECT_EQ(taps, 1);
}

// What a phone's activity tells reaches the game through the loop's events.
struct PhoneSignalsTest : ::testing::Test {
    test::FixtureRuntime rt;
    PhoneSignalsTest() {
        rt.options.phoneSignals = true;
        rt.runtime.reset();
        rt.runtime = std::make_unique<Runtime>(rt.options);
        rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        rt.runtime->present();
    }
    ~PhoneSignalsTest() override {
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
        EXPECT_EQ(std::make_tuple(r.x, r.w), std::make_tuple(insets.left, 960 - 96));
    }
}

TEST_F(PhoneSignalsTest, ADesktopRunKeepsItsOwnSafeArea) {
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
    phone::tellAudioFocus(false);
    rt.runtime = std::make_unique<Runtime>(rt.options);
    const auto music = rt.runtime->audio().load("s_music", "music");
    rt.runtime->audio().play(*music, 1.0, 999);
    EXPECT_EQ(Mix_PausedMusic(), 1);
}

}  // namespace
}  // namespace fr
