// Taps never wait for a hit mask: until a graphic's mask is made its shapes answer, and
// they answer as the mask does on all of the game's art; a tap on a room entered in the
// same frame reaches the hotspot under it.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "fr/Assets.h"
#include "fr/Classes.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

// Every graphic of a symbol and of its inline clips.
void eachGraphic(const Symbol& s, const std::function<void(const Graphic&)>& f) {
    for (auto& g : s.graphics) f(g);
    for (auto& c : s.children)
        if (c.inlineSymbol) eachGraphic(*c.inlineSymbol, f);
}

TEST(HitShapes, TheShapesAnswerAsTheMaskDoesOnAllTheArt) {
    test::Game game(Language::Chinese, false);
    ArtLibrary art(AssetIndex::read().under("art"));
    art.readAll();
    long points = 0, differ = 0;
    for (auto& name : art.names()) {
        eachGraphic(*art.symbol(name), [&](const Graphic& g) {
            // Answered from the shapes first, then from the mask made from the same art.
            Graphic fresh = g;
            fresh.mask = std::make_shared<Graphic::Mask>();
            std::vector<std::pair<Point, bool>> shapes;
            const double step = std::max(3.0, std::max(g.bounds.w, g.bounds.h) / 60);
            for (double y = g.bounds.y + step / 2; y < g.bounds.y + g.bounds.h; y += step)
                for (double x = g.bounds.x + step / 2; x < g.bounds.x + g.bounds.w; x += step)
                    shapes.push_back({{x, y}, fresh.hit({x, y})});
            EXPECT_FALSE(fresh.maskReady()) << "a hit made the mask: " << g.file << ":" << g.line;
            fresh.makeMask();
            ASSERT_TRUE(fresh.maskReady());
            for (auto& [p, hit] : shapes) {
                ++points;
                if (fresh.hit(p) == hit) continue;
                // An edge: the mask counts every point its antialiased rim touches.
                bool edge = false;
                for (double dy = -2; dy <= 2 && !edge; dy += 1)
                    for (double dx = -2; dx <= 2 && !edge; dx += 1) edge = fresh.hit({p.x + dx, p.y + dy}) != hit;
                if (!edge) ADD_FAILURE() << g.file << ":" << g.line << " at " << p.x << "," << p.y << ": shapes say " << hit;
                ++differ;
            }
        });
    }
    EXPECT_GT(points, 100000);
    // Edges only: a few in a hundred points at most.
    EXPECT_LT(double(differ), 0.03 * double(points)) << differ << " of " << points;
}

TEST(HitShapes, MasksAreBitsOverWhatAStageCanShow) {
    std::vector<ArtFault> faults;
    auto symbol = ArtLibrary::parse(
        "huge.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"-9000\" y=\"-9000\" width=\"18000\" height=\"9000\"/>"
        "<circle cx=\"0\" cy=\"100\" r=\"20\" fill=\"#fff\" fill-opacity=\"0\"/></svg>",
        faults);
    ASSERT_TRUE(symbol) << (faults.empty() ? "" : faults[0].message());
    const Graphic& g = symbol->graphics.at(0);
    for (bool made : {false, true}) {
        SCOPED_TRACE(made ? "from the mask" : "from the shapes");
        if (made) g.makeMask();
        EXPECT_TRUE(g.hit({100, -100}));
        EXPECT_TRUE(g.hit({-8000, -8000})) << "far past the mask, the shapes answer";
        EXPECT_FALSE(g.hit({100, 100}));
        EXPECT_TRUE(g.hit({5, 105})) << "a transparent fill takes taps";
        EXPECT_FALSE(g.hit({25, 125}));
    }
    // Three stages' width and height, a point every two units, a bit a point.
    EXPECT_LE(g.mask->bits.size(), std::size_t(1440 * 810 / 8 + 1));
}

TEST(HitShapes, ATapOnARoomEnteredInTheSameFrameReachesItsHotspot) {
    test::Game game;
    simpleLevel& level = game.startLevel(2);
    auto tap = [&](DisplayObject& o) {
        Point at = o.stageBounds().centre();
        EXPECT_EQ(game.stage().targetAt(at), &o) << o.name;
        game.stage().pointerDown(at);
        game.stage().pointerUp(at);
    };
    // No frame drawn and no worker run between the taps: no mask of the room is made.
    tap(level.scenesArray.at(0)->child("goto2"));
    ASSERT_EQ(level.current, 2);
    Clip& room = *level.scenesArray.at(2);
    bool masksMade = false;
    std::function<void(const Clip&)> look = [&](const Clip& c) {
        if (c.art())
            for (auto& g : c.art()->graphics) masksMade |= g.maskReady();
        for (size_t i = 0; i < c.numChildren(); ++i)
            if (auto* sub = dynamic_cast<const Clip*>(&c.childAt(i))) look(*sub);
    };
    look(room);
    EXPECT_FALSE(masksMade);
    DisplayObject& spear = room.child("it1");
    tap(spear);
    EXPECT_FALSE(spear.visible) << "the spear's hotspot took the tap";
    look(room);
    EXPECT_FALSE(masksMade) << "the tap waited for a mask";
}

}  // namespace
}  // namespace fr
