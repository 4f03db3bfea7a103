// Rasters made ahead on worker threads and kept packed, the texture budget and a level's
// release: hidden rooms are ready before they show, their textures made in turns that
// draw nothing, a texture let go comes back from its packed raster, and what has left the
// stage is dropped when asked.
#include <gtest/gtest.h>

#include <cstring>

#include "FixtureRuntime.h"
#include "fr/Classes.h"

namespace fr {
namespace {

// A full-screen room with a shape on it: one graphic of 960 x 540.
std::unique_ptr<Clip> room(const std::string& name, const std::string& colour) {
    // The circle lies wholly inside the rectangle, so it adds a second shape without widening the
    // graphic's bounds.
    std::vector<ArtFault> faults;
    auto symbol = ArtLibrary::parse(name + ".svg",
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"960\" height=\"540\" fill=\"" +
                                        colour + "\"/><circle cx=\"480\" cy=\"270\" r=\"100\" fill=\"#fff\"/></svg>",
                                    faults);
    EXPECT_TRUE(symbol && faults.empty());
    auto clip = std::make_unique<Clip>();
    clip->build(symbol);
    clip->name = name;
    return clip;
}

// A little more than one room raster: its bounds have room for antialiased edges.
constexpr std::size_t kRoomBytes = std::size_t(970) * 550 * 4;

// Four rooms on the stage, each with a symbol of its own, so no raster can serve two of them. The
// stage owns the clips; "rooms" holds plain pointers, which are good while the clips stay on it.
struct CanvasAheadTest : ::testing::Test {
    test::FixtureRuntime rt;
    std::vector<Clip*> rooms;
    void SetUp() override {
        for (const char* colour : {"#803030", "#308030", "#303080", "#808030"}) {
            rooms.push_back(&rt.stage().root().addChild(room("room" + std::to_string(rooms.size()), colour)));
            // The clip has already been pushed, so the size is 1 for the first room, and that one
            // alone starts visible.
            rooms.back()->visible = rooms.size() == 1;
        }
        rt.stage().settle();
    }
    void show(size_t which) {
        for (size_t i = 0; i < rooms.size(); ++i) rooms[i]->visible = i == which;
    }
    // The hidden list goes along with the draw list; it is from there that the canvas learns what
    // to make ahead.
    void draw(Canvas& canvas) { canvas.draw(rt.stage().drawList(), rt.stage().hiddenList()); }
    const Graphic& graphicOf(size_t room) const { return rooms[room]->art()->graphics.at(0); }
};

TEST_F(CanvasAheadTest, HiddenRoomsAreRasterisedAheadWithTheirHitMasks) {
    Canvas canvas(rt.runtime->canvas().renderer(), 2);
    draw(canvas);
    // Nothing was ready for the first draw, so it had to wait for the one visible room. After
    // settle the workers are done and later rooms cost no wait.
    EXPECT_EQ(canvas.waitedFor(), 1);
    canvas.settle();
    EXPECT_GT(graphicOf(2).mask->w, 0) << "the hit mask is made before any tap";
    for (size_t i = 1; i < rooms.size(); ++i) {
        show(i);
        draw(canvas);
        EXPECT_EQ(canvas.waitedFor(), 0) << "room " << i << " was not ready";
    }
}

// The turns at rest between taps make a hidden room's texture when the texture budget
// has room for it beside the shown one's, and then the loop may sleep.
TEST_F(CanvasAheadTest, TurnsThatDrawNothingMakeAHiddenRoomsTextureWithinTheBudget) {
    for (size_t i = 2; i < rooms.size(); ++i) rt.stage().root().removeChild(*rooms[i]);
    rooms.resize(2);
    rt.stage().settle();
    struct Case {
        std::size_t budget;
        int madeWhenShown;
    };
    for (const Case c : {Case{kRoomBytes * 5 / 2, 0}, Case{kRoomBytes * 3 / 2, 1}}) {
        Canvas canvas(rt.runtime->canvas().renderer(), 2, c.budget);
        show(0);
        draw(canvas);
        EXPECT_EQ(canvas.texturesMade(), 1);
        canvas.settle();
        int turns = 0;
        for (; canvas.busy() && turns < 10; ++turns) {
            canvas.prepare(rt.stage().hiddenList());
            canvas.settle();
        }
        EXPECT_LT(turns, 10) << "the loop is kept awake, budget " << c.budget;
        EXPECT_LE(canvas.textureBytes(), c.budget);
        show(1);
        draw(canvas);
        EXPECT_EQ(canvas.waitedFor(), 0);
        EXPECT_EQ(canvas.texturesMade(), c.madeWhenShown) << "budget " << c.budget;
    }
}

TEST_F(CanvasAheadTest, ATextureMadeAheadDrawsTheSamePixels) {
    auto shown = [&](bool ahead) {
        Canvas canvas(rt.runtime->canvas().renderer(), 2);
        show(0);
        draw(canvas);
        canvas.settle();
        while (ahead && canvas.busy()) canvas.prepare(rt.stage().hiddenList());
        show(2);
        draw(canvas);
        EXPECT_EQ(canvas.texturesMade(), ahead ? 0 : 1);
        SDL_Surface* s = canvas.read();
        std::vector<Uint8> out(static_cast<Uint8*>(s->pixels), static_cast<Uint8*>(s->pixels) + s->pitch * s->h);
        SDL_FreeSurface(s);
        return out;
    };
    EXPECT_TRUE(shown(true) == shown(false));
}

TEST_F(CanvasAheadTest, AWindowAsksForWhatItLacksAndDrawsItWhenReady) {
    Canvas canvas(rt.runtime->canvas().renderer(), 2);
    show(3);
    DrawList list = rt.stage().drawList();
    // The answer of this first call is ignored; the call matters because it asks for the missing
    // raster. The list is taken after show(3), so it holds room 3, and no hidden list is passed to
    // do the asking instead.
    canvas.ready(list);
    canvas.settle();
    EXPECT_TRUE(canvas.ready(list));
    canvas.draw(list);
    EXPECT_EQ(canvas.waitedFor(), 0);
}

TEST_F(CanvasAheadTest, WorkerThreadsDrawTheSamePixels) {
    // With 0 workers the drawing happens without worker threads and serves as the reference. Every
    // call adds another fixture_scene on top, so the second picture has two of them, and the
    // comparison also relies on the upper one hiding the lower.
    auto pixels = [&](int workers) {
        Canvas canvas(rt.runtime->canvas().renderer(), workers);
        rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
        draw(canvas);
        SDL_Surface* s = canvas.read();
        // Copies whole rows by pitch, padding included, before the surface is freed.
        std::vector<Uint8> out(static_cast<Uint8*>(s->pixels), static_cast<Uint8*>(s->pixels) + s->pitch * s->h);
        SDL_FreeSurface(s);
        return out;
    };
    auto alone = pixels(0);
    EXPECT_TRUE(alone == pixels(3));
}

TEST_F(CanvasAheadTest, TexturesKeepToTheBudgetAndARoomLetGoComesBackFromItsPackedRaster) {
    Canvas canvas(rt.runtime->canvas().renderer(), 0, kRoomBytes * 5 / 2);
    for (size_t i = 0; i < rooms.size(); ++i) {
        show(i);
        draw(canvas);
        EXPECT_EQ(canvas.waitedFor(), 1) << "room " << i;
        EXPECT_LE(canvas.textureBytes(), kRoomBytes * 5 / 2);
    }
    // A flat room packs to a sliver of its raster.
    EXPECT_LT(canvas.heldBytes() - canvas.textureBytes(), kRoomBytes / 4);
    show(0);
    draw(canvas);
    EXPECT_EQ(canvas.waitedFor(), 0) << "the room shown first lost its texture, not its raster";
    EXPECT_LE(canvas.textureBytes(), kRoomBytes * 5 / 2);
}

TEST_F(CanvasAheadTest, ARoomTakenOffTheStageLeavesNothingAfterARelease) {
    Canvas canvas(rt.runtime->canvas().renderer(), 2);
    draw(canvas);
    canvas.settle();
    draw(canvas);
    const std::size_t ahead = canvas.heldBytes() - canvas.textureBytes();
    ASSERT_GT(ahead, 0u) << "the hidden rooms are held ahead";
    for (size_t i = 1; i < rooms.size(); ++i) rt.stage().root().removeChild(*rooms[i]);
    rt.stage().settle();
    draw(canvas);
    EXPECT_EQ(canvas.heldBytes() - canvas.textureBytes(), ahead) << "without a release, a room taken off is still held";
    canvas.release();
    draw(canvas);
    EXPECT_LE(canvas.textureBytes(), kRoomBytes);
    EXPECT_LE(canvas.heldBytes() - canvas.textureBytes(), ahead / 3) << "one room's raster is left of four";
}

}  // namespace
}  // namespace fr
