#pragma once
// The hall: the left column and the left pillar, the pillar of sums with the slab before it,
// the opening at the top of the cave, the gate and the column of the three statues.
#include "fr/Scene.h"

namespace fr::level15 {

class scene15_1 : public Scene {
public:
    void setup() override;
    // The statue is on the slab: it shows here, and the gate opens.
    void enableWin();
};

}  // namespace fr::level15
