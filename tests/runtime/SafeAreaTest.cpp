// The stage inside a phone's safe area: the insets of its cutout and system bars are kept
// clear and filled, the stage keeps its exact fit in what is left, and taps on the output
// find what is drawn under them.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"

namespace fr {
namespace {

TEST(SafeArea, InsetsAreFourPixelCountsAndNothingElse) {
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

TEST(SafeArea, TheSafeRectangleIsWhatTheInsetsLeaveAndNeverNothing) {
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

// The fixture scene on a headless screen (or in a window) of w x h with the insets, as
// first drawn.
struct Screen {
    SDL_Surface* picture = nullptr;
    bool rendererBeforeTheFrame = false;
    Screen(int w, int h, Insets insets, bool window = false) {
        // A window stands on the tests' dummy video driver.
        test::FixtureRuntime rt([&](RuntimeOptions& o) { o.width = w, o.height = h, o.safeArea = insets, o.headless = !window; });
        rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
        rendererBeforeTheFrame = window && SDL_GetRenderer(rt.runtime->window());
        rt.runtime->render(true);
        picture = rt.runtime->canvas().read();
    }
    ~Screen() { SDL_FreeSurface(picture); }
    Uint32 at(int x, int y) const {
        return static_cast<const Uint32*>(picture->pixels)[size_t(y) * size_t(picture->pitch / 4) + size_t(x)];
    }
};

TEST(SafeArea, TheStageFillsTheSafeRectangleExactlyAndTheRestIsFilled) {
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

// A window's renderer is made with its first frame, the frame's art rastered meanwhile
// for the window's size: the frame is the picture a headless screen draws.
TEST(SafeArea, AWindowsFirstFrameIsThePictureOfAHeadlessScreen) {
    const Insets insets{80, 10, 40, 30};
    const Screen window(1200, 600, insets, true), headless(1200, 600, insets);
    ASSERT_TRUE(window.picture && headless.picture);
    EXPECT_FALSE(window.rendererBeforeTheFrame);
    ASSERT_EQ(window.picture->w, 1200);
    ASSERT_EQ(window.picture->h, 600);
    // The window's own pixels have no alpha, and its blending rounds its own way: the
    // colours are compared to within a few steps.
    auto apart = [&](int x, int y) {
        Uint8 a[3], b[3];
        SDL_GetRGB(window.at(x, y), window.picture->format, &a[0], &a[1], &a[2]);
        SDL_GetRGB(headless.at(x, y), headless.picture->format, &b[0], &b[1], &b[2]);
        return std::abs(a[0] - b[0]) > 3 || std::abs(a[1] - b[1]) > 3 || std::abs(a[2] - b[2]) > 3;
    };
    int differ = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1200; ++x) differ += apart(x, y);
    EXPECT_EQ(differ, 0);
}

// The fixture scene on a screen with insets, counting the taps on its h1.
struct TappedScreen {
    test::FixtureRuntime rt{[](RuntimeOptions& o) { o.width = 1200, o.height = 600, o.safeArea = {80, 10, 40, 30}; }};
    int taps = 0;
    TappedScreen() {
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

TEST(SafeArea, ATapFindsWhatIsDrawnUnderIt) {
    TappedScreen screen;
    // h1 covers the stage from (60, 60) to (160, 160); the stage is 1080 x 560 from (80, 10).
    screen.tapPixel(80 + 110 * 1080 / 960, 10 + 110 * 560 / 540);
    EXPECT_EQ(screen.taps, 1);
    // Where h1 would be on a screen without the insets, the stage shows something else.
    screen.tapPixel(110 * 1200 / 960, 110 * 600 / 540);
    EXPECT_EQ(screen.taps, 1);
    // The cutout's band is off the stage.
    screen.tapPixel(40, 10 + 110 * 560 / 540);
    EXPECT_EQ(screen.taps, 1);
}

}  // namespace
}  // namespace fr
