#pragma once
// The row of six bulbs above the bar.
#include "fr/Scene.h"

namespace fr::level08 {

class scene08_5 : public Scene {
public:
    void setup() override;
    // The switch is repaired: the bulbs take power and taps.
    void turnOnPuzzle();
    // Every entry from the room starts the row dark.
    void setupPuzzle();
    // The bulbs were lit in their order.
    void puzzleOk();
};

}  // namespace fr::level08
