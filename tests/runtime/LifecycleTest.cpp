// The phone's lifecycle driven through SDL's events: trips to the background and back,
// a lost render device, and faults in handlers.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"

namespace fr {
namespace {

struct LifecycleTest : ::testing::Test {
    test::FixtureRuntime rt;
    // Built after `rt`, which is declared first and whose stage owns the clip.
    Clip& scene = rt.stage().root().addChild(Classes::make("fixture_scene"));
    int activations = 0, deactivations = 0;

    LifecycleTest() {
        rt.stage().settle();
        rt.stage().onActivate([this] { ++activations; });
        rt.stage().onDeactivate([this] { ++deactivations; });
        // Starting the runtime may leave events of its own in the queue; dropping them means a
        // test handles only those it sends. The frame drawn next makes the screen up to date, so a
        // later true from present() tells of a real redraw.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        rt.runtime->present();
    }
    // Only queues the event; nothing reacts until handleEvents() runs. `windowEvent` has a meaning
    // for SDL_WINDOWEVENT alone and is 0 for other types.
    static void send(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
    // Events as they come in one turn of the loop, then the turn's drawing.
    bool turn(std::initializer_list<std::pair<Uint32, Uint8>> events) {
        // All events are queued before any is handled, so a whole trip is seen in one turn. The
        // result is whether present() drew a frame.
        for (auto [type, windowEvent] : events) send(type, windowEvent);
        rt.runtime->handleEvents();
        return rt.runtime->present();
    }
};

using Events = std::initializer_list<std::pair<Uint32, Uint8>>;
// Focus is lost before the app leaves and gained after it is back, so one trip brings several
// signs of the same change. Copies of these lists share their arrays, which last for the whole run
// because the lists stand at namespace scope.
const Events kAppAway = {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST},
                         {SDL_APP_WILLENTERBACKGROUND, 0},
                         {SDL_APP_DIDENTERBACKGROUND, 0}};
const Events kAppBack = {{SDL_APP_WILLENTERFOREGROUND, 0},
                         {SDL_APP_DIDENTERFOREGROUND, 0},
                         {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED}};
const Events kMinimised = {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED}};
const Events kRestored = {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED}, {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED}};

TEST_F(LifecycleTest, ATripAwayDeactivatesOnceAndTheReturnDrawsTheUnchangedScreen) {
    struct Trip {
        const char* what;
        Events away, back;
    } trips[] = {{"the app sent to the background", kAppAway, kAppBack},
                 {"the window minimised and restored", kMinimised, kRestored}};
    for (auto& trip : trips) {
        SCOPED_TRACE(trip.what);
        // Both trips run on one runtime, so the counts start again for each.
        activations = deactivations = 0;
        EXPECT_FALSE(turn(trip.away));
        EXPECT_EQ(deactivations, 1);
        EXPECT_TRUE(rt.runtime->background());
        EXPECT_FALSE(turn({}));
        EXPECT_TRUE(turn(trip.back)) << "drawn again though nothing changed";
        EXPECT_EQ(activations, 1);
        EXPECT_FALSE(turn({})) << "and then only on a change";
    }
}

TEST_F(LifecycleTest, NothingIsDrawnInTheBackground) {
    turn(kAppAway);
    const long drawn = rt.runtime->framesDrawn();
    // A moved scene would be drawn at the next turn in front. Neither it nor the exposed window
    // may add a frame while the game is away.
    scene.x += 40;
    EXPECT_FALSE(turn({}));
    EXPECT_FALSE(turn({{SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED}}));
    EXPECT_EQ(rt.runtime->framesDrawn(), drawn);
    EXPECT_TRUE(turn(kAppBack));
}

TEST_F(LifecycleTest, ALostDeviceDropsEveryTextureAndRastersAgain) {
    const int textures = rt.runtime->canvas().textures();
    // With no textures at the start, the equal counts below would prove nothing.
    ASSERT_GT(textures, 0);
    // Lost while away, as a phone loses it: nothing is made until the game is back.
    turn(kAppAway);
    EXPECT_FALSE(turn({{SDL_RENDER_DEVICE_RESET, 0}}));
    EXPECT_EQ(rt.runtime->canvas().textures(), 0);
    EXPECT_TRUE(turn(kAppBack));
    EXPECT_EQ(rt.runtime->canvas().textures(), textures);
    // Lost in front: drawn again at once, though nothing changed.
    EXPECT_TRUE(turn({{SDL_RENDER_TARGETS_RESET, 0}}));
    EXPECT_EQ(rt.runtime->canvas().textures(), textures);
}

TEST_F(LifecycleTest, ALostRenderDeviceMakesTheRendererAgainAndTheSameScreen) {
    // Copies the pixels out, because the surface is freed before the pictures are compared.
    auto picture = [this] {
        SDL_Surface* s = rt.runtime->canvas().read();
        std::string pixels(static_cast<const char*>(s->pixels), size_t(s->pitch) * size_t(s->h));
        SDL_FreeSurface(s);
        return pixels;
    };
    const std::string before = picture();
    // State that only the old renderer holds, as a lost GL context held its own.
    SDL_RenderSetScale(rt.runtime->canvas().renderer(), 2, 2);
    // In front, as a phone that kept its window but not its GL context.
    send(SDL_RENDER_DEVICE_RESET);
    // Handling and drawing are called apart here, not through turn(), so the state between them
    // can be seen: the new renderer is there and nothing is rastered on it yet.
    rt.runtime->handleEvents();
    float sx = 0, sy = 0;
    // The renderer is asked for again, since the old pointer is not valid once it is replaced. The
    // scale of 2 set above would survive if the old one were kept; a new one starts at 1.
    SDL_RenderGetScale(rt.runtime->canvas().renderer(), &sx, &sy);
    EXPECT_EQ(std::make_pair(sx, sy), std::make_pair(1.0f, 1.0f)) << "a renderer made again";
    EXPECT_EQ(rt.runtime->canvas().textures(), 0) << "nothing of the old renderer is kept";
    EXPECT_TRUE(rt.runtime->present()) << "drawn again though nothing changed";
    EXPECT_GT(rt.runtime->canvas().textures(), 0);
    EXPECT_EQ(picture(), before);
    // And the game goes on drawing on it.
    scene.x += 40;
    EXPECT_TRUE(turn({}));
    EXPECT_NE(picture(), before);
}

TEST_F(LifecycleTest, AFaultInAHandlerGoesToTheLogAndTheGameGoesOn) {
    std::vector<std::pair<SDL_LogPriority, std::string>> logged;
    SDL_LogOutputFunction before;
    void* beforeData;
    SDL_LogGetOutputFunction(&before, &beforeData);
    // SDL takes a plain function pointer, so the lambda captures nothing and reaches `logged`
    // through the user data.
    SDL_LogSetOutputFunction(
        [](void* to, int, SDL_LogPriority priority, const char* message) {
            static_cast<decltype(logged)*>(to)->emplace_back(priority, message);
        },
        &logged);
    int backs = 0;
    rt.stage().onKey([&backs](KeyEvent& e) {
        e.preventDefault();
        if (++backs == 1) throw ArtError("the art has no symbol \"scene09_9\"");
    });
    // Both key presses wait in the queue before the single handleEvents() call. The first makes
    // its handler throw, so the second is reached only if the loop goes on after the fault.
    for (int i = 0; i < 2; ++i) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
    EXPECT_NO_THROW(rt.runtime->handleEvents());
    // Put back before the checks: a failed ASSERT leaves the test at once, and SDL would then go
    // on writing to a vector that is gone.
    SDL_LogSetOutputFunction(before, beforeData);
    EXPECT_EQ(backs, 2) << "the next event is still handled";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], std::make_pair(SDL_LOG_PRIORITY_ERROR, std::string("the art has no symbol \"scene09_9\"")));
}

}  // namespace
}  // namespace fr
