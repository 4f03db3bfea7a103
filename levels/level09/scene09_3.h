#pragma once
// The three dials, and the hatch above them that holds the map's missing strip.
#include "fr/Scene.h"

namespace fr::level09 {

class scene09_3 : public Scene {
public:
    void setup() override;
    // All three dials show twelve: the hatch opens on the map piece.
    void winPuzzle();
};

}  // namespace fr::level09
