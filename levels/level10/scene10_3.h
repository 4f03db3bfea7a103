#pragma once
// The chest beside the bamboo door, locked by its nine-tile picture.
#include "fr/Scene.h"

namespace fr::level10 {

class scene10_3 : public Scene {
public:
    void setup() override;
    // The picture is whole: the chest opens on the knife.
    void winPuzzle();
};

}  // namespace fr::level10
