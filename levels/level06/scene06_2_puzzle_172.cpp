/*
 * Deals the seven statues at random, and keeps two things in step: the board knows which statue
 * stands at which place, and each clip's x shows it. Nothing can be tapped until enablePuzzle;
 * from then on each swap is tested for the win.
 */
#include "scene06_2_puzzle_172.h"

#include <vector>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "fr/Random.h"
#include "scene06_2.h"

namespace fr::level06 {

FR_CLASS(scene06_2_puzzle_172, "q1", "q2", "q3", "q4", "q5", "q6", "q7");

namespace {
constexpr Numbered kStatues{"q", 1, 7};
constexpr int kGap = 2;  // the place left empty for the statue from the shelf
}

scene06_2_puzzle_172::scene06_2_puzzle_172()
    : board(kStatues.count(),
            {.mark = [this](int place, bool on) { piece(board.pieceAt(place)).gotoAndStop(on ? "marked" : "plain"); },
             .swapped =
                 [this](int a, int b) {
                     // This counts on the board having swapped already, so that pieceAt gives the
                     // statue now due at the place.
                     piece(board.pieceAt(a)).x = pos[size_t(a - 1)];
                     piece(board.pieceAt(b)).x = pos[size_t(b - 1)];
                 }},
            SwapBoard::Reach::Neighbours) {}

Clip& scene06_2_puzzle_172::piece(int no) const { return clip(kStatues[no]); }

void scene06_2_puzzle_172::setup() {
    // Read the places before the deal moves any statue, or the original x values are lost.
    for (int k : kStatues) pos[size_t(k - 1)] = piece(k).x;
    std::vector<int> pool = kStatues.numbers();
    std::vector<int> dealt;
    while (!pool.empty()) dealt.push_back(Random::game().takeOne(pool));
    board.arrange(dealt);
    for (int place : kStatues) piece(board.pieceAt(place)).x = pos[size_t(place - 1)];
    // The gap is a place, not a fixed statue: if 5 is dealt to place 2, statue 5 is the one
    // hidden.
    piece(board.pieceAt(kGap)).visible = false;
}

void scene06_2_puzzle_172::enablePuzzle() {
    piece(board.pieceAt(kGap)).visible = true;
    for (int no : kStatues) makeButton(piece(no), [this, no] { tapPiece(no); });
    // Covers a deal that already stands in order, since otherwise only a swap leads to the test.
    winTest();
}

void scene06_2_puzzle_172::tapPiece(int no) {
    playSound("click_puzzle_btn");
    // The buttons move with their statues, so the number is turned into its present place.
    if (board.tap(board.placeOf(no)) == SwapBoard::Tapped::Swapped) winTest();
}

void scene06_2_puzzle_172::winTest() {
    if (!board.solved()) return;
    playSound("ok");
    scene<scene06_2>().winPuzzle();
    for (int no : kStatues) piece(no).lockTaps();
}

}  // namespace fr::level06
