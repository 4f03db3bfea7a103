#pragma once
// The gate, and beside it the tablet that shows the way of the light.
#include "fr/Scene.h"

namespace fr::level15 {

class scene15_7 : public Scene {
public:
    void setup() override;
    // The statue is on the slab: the gate stands open.
    void enableWin();
};

}  // namespace fr::level15
