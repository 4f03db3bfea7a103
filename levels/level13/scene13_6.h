#pragma once
// The opening in the roof with the branch, the plinth where the sunlight falls, the coin
// grid it hides and the stone door.
#include "fr/Scene.h"

namespace fr::level13 {

class scene13_6 : public Scene {
public:
    void setup() override;
    // The coins form the X: the stone door can be opened.
    void winPuzzle();
};

}  // namespace fr::level13
