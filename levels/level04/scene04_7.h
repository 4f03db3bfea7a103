#pragma once
// The door, with the cover beside it and the valve behind the cover.
#include "fr/Scene.h"

namespace fr::level04 {

class scene04_7 : public Scene {
public:
    void setup() override;
    // The wires behind the grate are cut: the cover opens.
    bool canOpen = false;
};

}  // namespace fr::level04
