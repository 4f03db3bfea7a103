#pragma once
// The pillar with its grid of sums, and the slab before it where the small statue goes.
#include "fr/Scene.h"

namespace fr::level15 {

class scene15_2 : public Scene {
public:
    void setup() override;
    // Every sum is met: the niche in the pillar opens on the mirror.
    void winPuzzle();
};

}  // namespace fr::level15
