#pragma once
// The stone door: grass over its lock hole, the coin lock, and the way out.
#include "fr/Scene.h"

namespace fr::level12 {

class scene12_7 : public Scene {
public:
    void setup() override;
    // Both coins lie on the holes: the lock gives.
    void winPuzzle();
};

}  // namespace fr::level12
