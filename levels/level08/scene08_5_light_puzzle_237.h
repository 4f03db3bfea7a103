#pragma once
// The six bulbs: each lit one must be the next of the last in the cycle 3, 4, 2, 1, 5, 6;
// a try may start at any bulb, and a wrong one darkens the row.
#include "fr/OrderInput.h"
#include "fr/Scene.h"

namespace fr::level08 {

class scene08_5_light_puzzle_237 : public PuzzleClip {
public:
    void setup() override;
    void turnOnPuzzle();
    void setupPuzzle();

private:
    void lit(int bulb, OrderInput::Tap tap);
    void darken();

    OrderInput bulbs = OrderInput::chain(
        {.successor = {{3, 4}, {4, 2}, {2, 1}, {1, 5}, {5, 6}, {6, 3}}, .complete = {1, 2, 3, 4, 5, 6}});
};

}  // namespace fr::level08
