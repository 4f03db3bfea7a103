#pragma once
// The nine-tile picture: every tile hangs turned by a quarter turn or more, the centre one
// missing until the player brings it. A tap turns a tile on by a quarter.
#include <array>

#include "fr/CyclicCounter.h"
#include "fr/Scene.h"

namespace fr::level06 {

class scene06_6_puzzle_188 : public PuzzleClip {
public:
    void setup() override;
    // The centre tile is in: every tile can be turned.
    void enablePuzzle();

private:
    std::array<int, 9> pos{};  // quarter turns of q1 to q9, as dealt
    CyclicCounter tiles;
};

}  // namespace fr::level06
