#pragma once
// The carpet's corner, and beneath it the safe with its light grid.
#include "fr/Scene.h"

namespace fr::level05 {

class scene05_8 : public Scene {
public:
    void setup() override;
    // The light grid is done: the safe opens on the second key half.
    void winPuzzle();
};

}  // namespace fr::level05
