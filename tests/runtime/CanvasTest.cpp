// Drawing: the fixture scene's pixels, scaling, covered layers and idle frames.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"
#include "fr/TextField.h"

namespace fr {
namespace {

struct Pixel {
    int r, g, b;
};

// Pixels are four bytes with red first, and pitch is the length of a row in bytes, which may
// exceed width times 4. x and y must lie within the surface, as nothing checks them.
Pixel pixel(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// rgb is 0xRRGGBB, and the three channels are compared separately. With 0xc07030 and a tolerance
// of 12, red may be 180 to 204.
bool near(Pixel p, std::uint32_t rgb, int tolerance = 12) {
    return std::abs(p.r - int(rgb >> 16 & 255)) <= tolerance && std::abs(p.g - int(rgb >> 8 & 255)) <= tolerance &&
           std::abs(p.b - int(rgb & 255)) <= tolerance;
}

struct CanvasTest : ::testing::Test {
    test::FixtureRuntime rt;
    Clip* scene = nullptr;
    void SetUp() override {
        scene = &rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
    }
    // Passing true draws even when nothing has changed. The caller owns the surface and frees it.
    SDL_Surface* draw() {
        rt.runtime->render(true);
        return rt.runtime->canvas().read();
    }
};

TEST_F(CanvasTest, DrawsTheSceneAsItsArtSays) {
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near(pixel(s, 200, 300), 0xc07030)) << "the turned box";
    EXPECT_TRUE(near(pixel(s, 480, 470), 0x5a4634)) << "the floor";
    // The colour at y 100 is packed into 0xRRGGBB and compared with the hole at y 180, allowing a
    // difference of 20 a channel.
    EXPECT_TRUE(near(pixel(s, 500, 180), pixel(s, 500, 100).r << 16 | pixel(s, 500, 100).g << 8 | pixel(s, 500, 100).b, 20))
        << "the ring's hole shows the sky";
    Pixel hotspot = pixel(s, 110, 110), sky = pixel(s, 300, 110);
    EXPECT_TRUE(near(hotspot, std::uint32_t(sky.r << 16 | sky.g << 8 | sky.b), 3)) << "the hotspot is invisible";
    // Counting near-white pixels in an area of 260 by 35 keeps the check independent of exact
    // glyph shapes.
    int white = 0;
    for (int x = 40; x < 300; ++x)
        for (int y = 470; y < 505; ++y) white += near(pixel(s, x, y), 0xffffff, 40);
    EXPECT_GT(white, 100) << "the text is drawn";
    SDL_FreeSurface(s);
}

TEST_F(CanvasTest, HiddenAndMovedObjectsDrawWhereTheyAre) {
    scene->child("box").visible = false;
    scene->child("play_bt").x = 0;
    scene->clip("door").gotoAndStop("open");
    SDL_Surface* s = draw();
    EXPECT_FALSE(near(pixel(s, 200, 300), 0xc07030));
    EXPECT_TRUE(near(pixel(s, 100, 360), 0xf0e0b0));
    EXPECT_TRUE(near(pixel(s, 780, 300), 0x101010));
    SDL_FreeSurface(s);
}

TEST_F(CanvasTest, AnIdleScreenIsNotDrawnAgain) {
    // The first render draws, and later ones draw when the list differs from the last one drawn.
    // Ten frames pass without changing it, so they must cost no drawing.
    EXPECT_TRUE(rt.runtime->render());
    EXPECT_FALSE(rt.runtime->render());
    rt.stage().advanceFrames(10);
    EXPECT_FALSE(rt.runtime->render());
    scene->text("txt").text = "变了";
    EXPECT_TRUE(rt.runtime->render());
    scene->child("h1").x += 1;  // an invisible hotspot moves: still a change of the list
    EXPECT_TRUE(rt.runtime->render());
}

TEST_F(CanvasTest, LayersBeneathAnOpaqueCoverAreSkipped) {
    rt.runtime->render(true);
    // One scene's count is the measure: with a second copy on top, that many are drawn and that
    // many skipped.
    int alone = rt.runtime->canvas().drawn();
    EXPECT_EQ(rt.runtime->canvas().skipped(), 0);
    rt.stage().root().addChild(Classes::make("fixture_scene"));
    rt.stage().settle();
    rt.runtime->render(true);
    EXPECT_EQ(rt.runtime->canvas().drawn(), alone);
    EXPECT_EQ(rt.runtime->canvas().skipped(), alone);
}

}  // namespace
}  // namespace fr
