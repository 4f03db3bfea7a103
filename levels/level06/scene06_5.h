#pragma once
// The hats by the door: a big hat over a small hat over the eagle.
#include "fr/Scene.h"

namespace fr::level06 {

class scene06_5 : public Scene {
public:
    void setup() override;
    // Both hats back in place and the eagle dark.
    void resetScene();
};

}  // namespace fr::level06
