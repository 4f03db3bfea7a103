// Select-and-swap: what a tap does to the selection and the pieces, with either reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fr/SwapBoard.h"

namespace fr {
namespace {

using Reach = SwapBoard::Reach;
using Tapped = SwapBoard::Tapped;

// A board that writes down what its look was told: "+3" marked, "-3" unmarked, "2<>5" swapped.
struct Watched {
    // Declared before the board so that it exists before the board is built and outlives it; the
    // board's callbacks write into it.
    std::vector<std::string> log;
    SwapBoard board;
    // The callbacks hold this object's address, so a Watched must stay where it was built. The
    // tests keep it as a local and do not copy or move it.
    Watched(int places, Reach reach)
        : board(places,
                {.mark = [this](int p, bool on) { log.push_back((on ? "+" : "-") + std::to_string(p)); },
                 .swapped = [this](int a, int b) { log.push_back(std::to_string(a) + "<>" + std::to_string(b)); }},
                reach) {}
    // Places count from 1, so element 0 of the result is the piece in place 1.
    std::vector<int> pieces() const {
        std::vector<int> v;
        for (int p = 1; p <= board.places(); ++p) v.push_back(board.pieceAt(p));
        return v;
    }
};

struct Case {
    const char* what;
    Reach reach;
    std::vector<int> taps;
    std::vector<Tapped> outcomes;
    // The order matters: the selected piece is unmarked before the swap is told, as in "+1", "-1",
    // "1<>5". The swap names the place selected first, then the place tapped second.
    std::vector<std::string> log;
    std::vector<int> pieces;
    // The selected place after the last tap, or -1 when nothing is selected.
    int selected;
};

TEST(SwapBoard, TapsSelectUnselectSwapOrMoveTheSelection) {
    const Case cases[] = {
        {"the same piece twice", Reach::Any, {3, 3}, {Tapped::Selected, Tapped::Unselected}, {"+3", "-3"}, {1, 2, 3, 4, 5}, -1},
        {"any two pieces", Reach::Any, {1, 5}, {Tapped::Selected, Tapped::Swapped}, {"+1", "-1", "1<>5"}, {5, 2, 3, 4, 1}, -1},
        {"neighbours swap", Reach::Neighbours, {4, 3}, {Tapped::Selected, Tapped::Swapped}, {"+4", "-4", "4<>3"}, {1, 2, 4, 3, 5}, -1},
        {"two places away moves the selection", Reach::Neighbours, {1, 3},
         {Tapped::Selected, Tapped::Moved}, {"+1", "-1", "+3"}, {1, 2, 3, 4, 5}, 3},
        {"moved, then a neighbour of the new selection", Reach::Neighbours, {1, 4, 5},
         {Tapped::Selected, Tapped::Moved, Tapped::Swapped}, {"+1", "-1", "+4", "-4", "4<>5"}, {1, 2, 3, 5, 4}, -1},
        {"a swap leaves nothing selected", Reach::Any, {2, 4, 2},
         {Tapped::Selected, Tapped::Swapped, Tapped::Selected}, {"+2", "-2", "2<>4", "+2"}, {1, 4, 3, 2, 5}, 2},
    };
    // Every row starts from a new board of five in its solved order. With Neighbours, taps 1, 4, 5
    // go thus: 1 is selected, 4 is three places away so the selection moves there, and 5 is next
    // to 4 so the two swap, leaving 1, 2, 3, 5, 4.
    for (const Case& c : cases) {
        Watched w(5, c.reach);
        std::vector<Tapped> outcomes;
        for (int t : c.taps) outcomes.push_back(w.board.tap(t));
        EXPECT_EQ(outcomes, c.outcomes) << c.what;
        EXPECT_EQ(w.log, c.log) << c.what;
        EXPECT_EQ(w.pieces(), c.pieces) << c.what;
        EXPECT_EQ(w.board.selected(), c.selected) << c.what;
    }
}

// A new board starts solved. The deal then swaps both pairs, and each pair is put right by one
// swap of neighbours, tapped in either order.
TEST(SwapBoard, SolvedOnlyWithEveryPieceInItsOwnPlace) {
    Watched w(4, Reach::Neighbours);
    EXPECT_TRUE(w.board.solved());
    // The list gives the piece for each place in turn: place 1 gets piece 2 and place 3 gets piece
    // 4, which is why placeOf(4) is 3.
    w.board.arrange({2, 1, 4, 3});
    EXPECT_FALSE(w.board.solved());
    EXPECT_EQ(w.board.placeOf(4), 3);
    w.board.tap(1);
    w.board.tap(2);
    EXPECT_FALSE(w.board.solved()) << "one pair still the wrong way round";
    w.board.tap(4);
    w.board.tap(3);
    EXPECT_TRUE(w.board.solved());
}

TEST(SwapBoard, ADealDropsTheSelectionAndMustLayEachPieceOnce) {
    Watched w(3, Reach::Any);
    w.board.tap(2);
    w.board.arrange({3, 1, 2});
    EXPECT_EQ(w.board.selected(), -1);
    // The deal unmarks the selected piece once and reports no swap, though the pieces have changed
    // places.
    EXPECT_EQ(w.log, (std::vector<std::string>{"+2", "-2"}));
    // The first deal lays piece 1 twice and leaves out 3; the second is one piece short. Both must
    // be refused before any piece is laid, or the check of the pieces below would fail.
    EXPECT_THROW(w.board.arrange({1, 1, 2}), std::invalid_argument);
    EXPECT_THROW(w.board.arrange({1, 2}), std::invalid_argument);
    EXPECT_EQ(w.pieces(), (std::vector<int>{3, 1, 2})) << "a refused deal changes nothing";
    EXPECT_THROW(w.board.tap(4), std::out_of_range);
}

}  // namespace
}  // namespace fr
