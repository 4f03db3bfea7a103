#pragma once
// The ruin: the stones in the upper left corner, the left column with the hole at its foot,
// the six columns, the carved stones on the gate, the steps and the gate.
#include "fr/Scene.h"

namespace fr::level14 {

class scene14_1 : public Scene {
public:
    void setup() override;
    // The six columns stand at 2, 3, 1, 2, 3, 1: the way behind the left column opens.
    void puzzleComplete();
    // The carved stones show the pattern: the slab slides off the steps.
    void completePuzzle();
    // The stones of the steps went down in their order: the gate opens.
    void showWin();
};

}  // namespace fr::level14
