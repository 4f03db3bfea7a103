// A setup that runs again, as when a clip comes back to its first frame, replaces what
// its earlier run registered; a locked piece catches taps and does nothing with them.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"
#include "fr/Runtime.h"

namespace fr {
namespace {

// A three-frame lamp whose setup arms a tap, a tick and a timer, as puzzle pieces do.
struct ArmedLamp : Clip {
    int taps = 0, ticks = 0, rings = 0;
    void setup() override {
        onTap([this] { ++taps; });
        Runtime::get().stage().onEnterFrame([this] { ++ticks; }, life());
        Runtime::get().stage().setTimer(1000, false, [this] { ++rings; }, life());
    }
};

struct SetupAgainTest : ::testing::Test {
    test::FixtureRuntime rt;
    Stage& stage() { return rt.stage(); }
    ArmedLamp& lamp() {
        auto made = std::make_unique<ArmedLamp>();
        made->build(rt.runtime->art().symbol("fixture_lamp"));
        ArmedLamp& l = stage().root().addChild(std::move(made));
        stage().settle();
        return l;
    }
    void tapLamp() {
        stage().pointerDown({30, 30});
        stage().pointerUp({30, 30});
    }
};

TEST_F(SetupAgainTest, BackOnFrameOneATapRunsItsHandlerOnce) {
    ArmedLamp& l = lamp();
    l.gotoAndStop(2);
    l.gotoAndStop(1);
    l.gotoAndStop(2);
    l.gotoAndStop(1);
    tapLamp();
    EXPECT_EQ(l.taps, 1);
    l.ticks = 0;
    stage().advanceFrames(3);
    EXPECT_EQ(l.ticks, 3) << "one tick a frame, not one per setup run";
    stage().advance(1000);
    EXPECT_EQ(l.rings, 1) << "the timer of the last setup run only";
}

TEST_F(SetupAgainTest, AWrappingAnimationKeepsOneHandler) {
    ArmedLamp& l = lamp();
    l.play();
    stage().advanceFrames(6);  // wraps to frame 1 twice
    ASSERT_EQ(l.currentFrame(), 1);
    l.stop();
    tapLamp();
    EXPECT_EQ(l.taps, 1);
}

TEST_F(SetupAgainTest, ALockedPieceTakesTheTapAndPassesNothingOn) {
    int beneath = 0, above = 0;
    auto& floor = stage().root().addChild(Classes::make("fixture_scene"));
    floor.onTap([&] { ++beneath; });
    stage().root().onTap([&] { ++above; });
    ArmedLamp& l = lamp();
    l.lockTaps();
    tapLamp();
    l.gotoAndStop(2);
    l.gotoAndStop(1);
    tapLamp();
    EXPECT_EQ(l.taps, 0) << "its setup run again must not bring it back";
    EXPECT_EQ(beneath, 0) << "the tap fell through to what lies beneath";
    EXPECT_EQ(above, 0) << "the tap went on to the piece's parent";
    EXPECT_EQ(stage().targetAt({30, 30}), &l);
}

}  // namespace
}  // namespace fr
