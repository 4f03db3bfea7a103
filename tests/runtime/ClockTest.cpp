// The one clock: frames, frame scripts, setups, timers, ticks and removal.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"

namespace fr {
namespace {

// Clips made by class name get no constructor arguments, so Noting reaches the current test's log
// through this pointer. It is null outside a ClockTest, and a Noting must not be set up then.
std::vector<std::string>* journal = nullptr;

// A clip that writes its setups down.
struct Noting : Clip {
    void setup() override { journal->push_back("setup " + name); }
};
FR_CLASS(Noting);

struct ClockTest : ::testing::Test {
    test::FixtureRuntime rt;
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    Clip& lamp() {
        auto& c = rt.stage().root().addChild(Classes::make("fixture_lamp"));
        // Settling runs the waiting setup now, so the tests begin with a lamp that is already on
        // its first frame.
        rt.stage().settle();
        return c;
    }
};

TEST_F(ClockTest, PlayingClipWrapsAndRerunsItsFirstFrameScript) {
    struct Lamp : Clip {
        std::vector<int>* seen;
        void setup() override { seen->push_back(currentFrame()); }
    };
    auto made = std::make_unique<Lamp>();
    std::vector<int> entered;
    // setup() writes through this pointer, so it must be set before the clip joins the stage and
    // settles.
    made->seen = &entered;
    made->build(rt.runtime->art().symbol("fixture_lamp"));
    Lamp& l = rt.stage().root().addChild(std::move(made));
    // Along with setup, which notes the current frame, this script leaves a trail of frames 1 and
    // 3. Frame 2 is passed silently, so six steps add four entries to the first one.
    l.addFrameScript(3, [&] { entered.push_back(3); });
    rt.stage().settle();
    l.play();
    rt.stage().advanceFrames(6);
    // Frames 2, 3, 1, 2, 3, 1 after the setup on frame 1.
    EXPECT_EQ(entered, (std::vector<int>{1, 3, 1, 3, 1}));
    EXPECT_EQ(l.currentFrame(), 1);
}

TEST_F(ClockTest, SetupsRunAfterTheHandlerParentFirstInDrawingOrder) {
    auto& root = rt.stage().root();
    // The handler builds a small tree while the tap is still being delivered. Its log line must
    // come first, which shows that addChild leaves setups waiting until the handler has returned.
    root.onTap([&] {
        auto parent = std::make_unique<Noting>();
        parent->name = "parent";
        for (const char* n : {"a", "b"}) {
            auto c = std::make_unique<Noting>();
            c->name = n;
            parent->addChild(std::move(c));
        }
        root.addChild(std::move(parent));
        log.push_back("handler returns");
    });
    // Gives the tap at 110, 110 something to hit; the tap then reaches the handler on the root.
    auto& bg = root.addChild(Classes::make("fixture_scene"));
    rt.stage().settle();
    (void)bg;
    rt.stage().pointerDown({110, 110});
    rt.stage().pointerUp({110, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"handler returns", "setup parent", "setup a", "setup b"}));
}

TEST_F(ClockTest, ChildOfALaterFrameSetsUpWhenThatFrameShows) {
    auto& scene = rt.stage().root().addChild(Classes::make("fixture_scene"));
    rt.stage().settle();
    Clip& door = scene.clip("door");
    // The child can be found before its frame shows, but its setup is held back until the door
    // stands on "open" and the stage settles.
    const Clip& exit = door.clip("gotoWin");
    EXPECT_FALSE(door.setupPending());
    EXPECT_TRUE(exit.setupPending()) << "gotoWin is only on the open door's frame";
    door.gotoAndStop("open");
    rt.stage().settle();
    EXPECT_FALSE(exit.setupPending());
}

TEST_F(ClockTest, StandInReplacesAClassOnlyWhileItLives) {
    {
        Classes::StandIn standIn("Noting", [] {
            auto c = std::make_unique<Clip>();
            c->name = "stand-in";
            return c;
        });
        EXPECT_EQ(Classes::make("Noting")->name, "stand-in");
        Classes::StandIn fresh("NotingElse", [] { return std::make_unique<Clip>(); });
        EXPECT_TRUE(Classes::has("NotingElse"));
    }
    EXPECT_NE(dynamic_cast<Noting*>(Classes::make("Noting").get()), nullptr);
    EXPECT_FALSE(Classes::has("NotingElse"));
}

// Frames come every 33.3 ms. The three-frame lamp reaches frame 2 at 33, frame 3 at 67, frame 1 at
// 100 and frame 2 again at 133. The log also shows that a frame's script runs before the tick of
// that frame, and that timers fall between frames by their due time, though all were added
// beforehand.
TEST_F(ClockTest, TimersAndFramesRunInTimeOrder) {
    Clip& l = lamp();
    l.addFrameScript(2, [&] { log.push_back("frame 2 at " + std::to_string(int(rt.stage().now()))); });
    l.play();
    rt.stage().setTimer(20, false, [&] { log.push_back("timer 20"); });
    rt.stage().delayedCall(0.05, [&] { log.push_back("delayed 50"); });
    int tick = rt.stage().onEnterFrame([&] { log.push_back("tick"); });
    rt.stage().advance(60);
    // Cleared at 60 ms, after one frame, so the frames at 67, 100 and 133 add no more ticks.
    rt.stage().clearEnterFrame(tick);
    rt.stage().advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"timer 20", "frame 2 at 33", "tick", "delayed 50", "frame 2 at 133"}));
}

TEST_F(ClockTest, RepeatingTimerAndOwnedCallsStopWithTheirOwner) {
    int repeats = 0, owned = 0;
    int id = rt.stage().setTimer(100, true, [&] { ++repeats; });
    auto owner = std::make_unique<Clip>();
    rt.stage().delayedCall(1, [&] { ++owned; }, owner->life());
    // The repeating timer fires at 100, 200 and 300 ms, which makes three. The owned call is due
    // at 1000 ms, but its owner is gone at 350, so advancing to 1350 must pass it by.
    rt.stage().advance(350);
    rt.stage().clearTimer(id);
    owner.reset();
    rt.stage().advance(1000);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(owned, 0);
}

TEST_F(ClockTest, RemovedClipLivesUntilTheHandlerReturns) {
    auto& root = rt.stage().root();
    Clip& victim = root.addChild(Classes::make("fixture_scene"));
    // A weak pointer watches the clip without keeping it alive, so the test itself does not put
    // off its end.
    std::weak_ptr<void> life = victim.life();
    bool aliveAfterRemove = false;
    // The handler belongs to a child of the clip it removes. Destroying the clip at once would
    // destroy the running handler too, so the removed clip has to last until the tap has been
    // delivered.
    victim.child("h1").onTap([&] {
        root.removeChild(victim);
        aliveAfterRemove = !life.expired() && victim.numChildren() > 0;
    });
    rt.stage().settle();
    rt.stage().pointerDown({110, 110});
    rt.stage().pointerUp({110, 110});
    EXPECT_TRUE(aliveAfterRemove);
    EXPECT_TRUE(life.expired());
}

TEST_F(ClockTest, BackKeyEndsTheAppUnlessPrevented) {
    rt.stage().onKey([](KeyEvent& e) { e.preventDefault(); });
    rt.stage().key(Key::Back);
    EXPECT_FALSE(rt.stage().quitRequested());
    // The reset drops the key handler that prevented the default, so the same key now ends the
    // app.
    rt.stage().reset();
    rt.stage().key(Key::Back);
    EXPECT_TRUE(rt.stage().quitRequested());
}

}  // namespace
}  // namespace fr
