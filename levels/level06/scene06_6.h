#pragma once
// The nine-tile picture on the wall, its centre tile missing.
#include "fr/Scene.h"

namespace fr::level06 {

class scene06_6 : public Scene {
public:
    void setup() override;
    // Every tile stands upright: the snake in the grass is whole.
    void puzzleOk();
};

}  // namespace fr::level06
