// The cyclic counter's looks and locks that the levels' playtests do not all reach: frames
// and turns, tap areas apart from the pieces, and pieces that lock one by one.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/CyclicCounter.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

struct Board {
    test::Game game;
    Clip* holder = nullptr;

    // Pieces q1.. in a row, each drawn as the symbol given, and under them tap areas h1..
    // drawn as inventory icons.
    explicit Board(int pieces, const std::string& pieceArt = "l1_1") {
        simpleLevel& level = game.startLevel(1);
        auto made = std::make_unique<Clip>();
        holder = &level.addChild(std::move(made));
        for (int k = 1; k <= pieces; ++k)
            for (const char* kind : {"q", "h"}) {
                auto piece = std::make_unique<Clip>();
                bool isPiece = kind[0] == 'q';
                piece->build(game.runtime->art().symbol(isPiece ? pieceArt : "l1_" + std::to_string(k)));
                piece->name = kind + std::to_string(k);
                piece->x = isPiece ? 20 + 320.0 * (k - 1) : 120.0 * k;
                piece->y = isPiece ? 150 : 380;
                holder->addChild(std::move(piece));
            }
        game.stage().settle();
    }
    void tap(const std::string& name) {
        Point at = holder->child(name).stageBounds().centre();
        game.stage().pointerDown(at);
        game.stage().pointerUp(at);
    }
};

TEST(CyclicCounter, LooksShowEveryValueAndTheLastWrapsToTheFirst) {
    struct Case {
        const char* look;
        CyclicCounter::Look show;
        int first;
        std::function<double(Clip&)> seen;
        // What is seen at each value from `first` to the last, and again after the wrap.
        std::vector<double> expected;
        const char* art = "l1_1";
    };
    const Case cases[] = {
        {"turn", CyclicCounter::asTurn(90), 0, [](Clip& c) { return c.rotation; }, {0, 90, 180, 270, 0}},
        {"height", CyclicCounter::asHeight({10, 30, 35, 40}, 1), 1, [](Clip& c) { return c.y; }, {10, 30, 35, 40, 10}},
        {"frame", CyclicCounter::asFrame(), 1, [](Clip& c) { return c.currentFrame(); }, {1, 2, 1}, "FreeTip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        Board board(1, c.art);
        CyclicCounter counter;
        int count = int(c.expected.size()) - 1;
        counter.arm(*board.holder, {"q1"}, {.first = c.first, .last = c.first + count - 1, .look = c.show});
        Clip& piece = board.holder->clip("q1");
        for (size_t k = 0; k < c.expected.size(); ++k) {
            if (k > 0) board.tap("q1");
            EXPECT_EQ(counter.value(0), c.first + int(k) % count) << "tap " << k;
            EXPECT_EQ(c.seen(piece), c.expected[k]) << "tap " << k;
        }
    }
}

TEST(CyclicCounter, TapAreasTurnTheirPiecesAndEachPieceLocksAsItComesRight) {
    Board board(2, "FreeTip");
    CyclicCounter counter;
    int solved = 0;
    std::vector<size_t> turned;
    counter.arm(*board.holder, {"q1", "q2"},
                {.first = 1, .last = 2, .look = CyclicCounter::asFrame(), .right = {2, 2}, .eachLocks = true,
                 .sound = "stone_efx", .tapAreas = {"h1", "h2"}, .solved = [&] { ++solved; },
                 .turned = [&](size_t k) { turned.push_back(k); }});
    board.game.takeSounds();
    // The piece itself is not the tap area.
    board.tap("q1");
    EXPECT_EQ(counter.value(0), 1);
    board.tap("h1");
    EXPECT_EQ(counter.value(0), 2);
    EXPECT_EQ(board.holder->clip("q1").currentFrame(), 2);
    // Right, the first piece locks alone: its area takes taps and does nothing.
    board.tap("h1");
    EXPECT_EQ(counter.value(0), 2);
    EXPECT_FALSE(board.holder->clip("h1").buttonMode);
    EXPECT_TRUE(board.holder->clip("h2").buttonMode);
    EXPECT_EQ(solved, 0);
    EXPECT_FALSE(counter.locked());
    board.tap("h2");
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(counter.locked());
    board.tap("h2");
    EXPECT_EQ(counter.value(1), 2);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(turned, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(board.game.takeSounds(), (std::vector<std::string>{"stone_efx", "stone_efx"}));
}

TEST(CyclicCounter, ADealSetsAPieceWithoutASoundOrATest) {
    Board board(2);
    CyclicCounter counter;
    int solved = 0;
    counter.arm(*board.holder, {"q1", "q2"},
                {.last = 3, .look = CyclicCounter::asTurn(90), .right = {0, 1}, .solved = [&] { ++solved; }});
    board.game.takeSounds();
    counter.set(0, 3);
    counter.set(1, 1);
    EXPECT_EQ(board.holder->clip("q1").rotation, 270);
    EXPECT_TRUE(board.game.takeSounds().empty());
    EXPECT_EQ(solved, 0);
    // The tap that wraps the first tile to 0 makes it right.
    board.tap("q1");
    EXPECT_EQ(counter.value(0), 0);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(board.game.takeSounds(), std::vector<std::string>{"click_puzzle_btn"});
}

TEST(CyclicCounter, ATapAreaThatMovesSeveralPiecesTurnsThemTogether) {
    Board board(3, "FreeTip");
    CyclicCounter counter;
    int solved = 0;
    // Area 1 moves pieces 1 and 3, area 2 pieces 2 and 3, area 3 piece 2 alone.
    counter.arm(*board.holder, {"q1", "q2", "q3"},
                {.first = 1, .last = 2, .look = CyclicCounter::asFrame(), .right = {2, 1, 1},
                 .tapAreas = {"h1", "h2", "h3"}, .moves = {{0, 2}, {1, 2}, {1}}, .solved = [&] { ++solved; }});
    board.game.takeSounds();
    // A quiet move: no sound, no test.
    counter.move(2);
    EXPECT_EQ(counter.value(1), 2);
    EXPECT_EQ(board.holder->clip("q2").currentFrame(), 2);
    EXPECT_TRUE(board.game.takeSounds().empty());
    // Pieces 1 and 3 come up together: 2, 2, 2 has two pieces wrong.
    board.tap("h1");
    EXPECT_EQ(counter.value(0), 2);
    EXPECT_EQ(counter.value(1), 2);
    EXPECT_EQ(counter.value(2), 2);
    EXPECT_EQ(board.holder->clip("q3").currentFrame(), 2);
    EXPECT_EQ(solved, 0);
    // One tap wraps both of them: right, tested once the whole tap is done.
    board.tap("h2");
    EXPECT_EQ(counter.value(1), 1);
    EXPECT_EQ(counter.value(2), 1);
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(counter.locked());
    EXPECT_EQ(board.game.takeSounds(), (std::vector<std::string>{"click_puzzle_btn", "click_puzzle_btn"}));
}

}  // namespace
}  // namespace fr
