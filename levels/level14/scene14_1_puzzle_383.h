#pragma once
// The six columns, each at one of three heights. Tap area k lifts column k, and with it
// another for three of them; 2, 3, 1, 2, 3, 1 brings them to rest.
#include "fr/CyclicCounter.h"
#include "fr/Scene.h"

namespace fr::level14 {

class scene14_1_puzzle_383 : public PuzzleClip {
public:
    void setup() override;
    // The stones are in the hole: the columns take taps.
    void setupPuzzle();

private:
    void deal();

    CyclicCounter columns;
};

}  // namespace fr::level14
