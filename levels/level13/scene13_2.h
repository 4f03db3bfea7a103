#pragma once
// The statue: the beads go into its three eyes, which then turn through seven symbols.
#include "fr/Scene.h"

namespace fr::level13 {

class scene13_2 : public Scene {
public:
    void setup() override;
    // The eyes show the plinth's three symbols: the statue opens on the stone block.
    void winPuzzle();
};

}  // namespace fr::level13
