#pragma once
// The exit door and its code lock.
#include "fr/Scene.h"

namespace fr::level09 {

class scene09_6 : public Scene {
public:
    void setup() override;
    // The lock took 9, 4 and 1: the door opens.
    void winPuzzle();
};

}  // namespace fr::level09
