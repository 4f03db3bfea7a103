#pragma once
// The elephant row: seven statues dealt into seven places, one of them missing until the
// player brings it. Tap one, then its neighbour, and the two change places.
#include <array>

#include "fr/Scene.h"
#include "fr/SwapBoard.h"

namespace fr::level06 {

class scene06_2_puzzle_172 : public PuzzleClip {
public:
    scene06_2_puzzle_172();
    void setup() override;
    // The missing elephant is in: every statue can be moved.
    void enablePuzzle();

private:
    Clip& piece(int no) const;
    void tapPiece(int no);
    void winTest();

    SwapBoard board;
    std::array<double, 7> pos{};  // x of places 1 to 7, as the art lays the statues
};

}  // namespace fr::level06
