#pragma once
// The row of seven elephants on the left, with one place empty.
#include "fr/Scene.h"

namespace fr::level06 {

class scene06_2 : public Scene {
public:
    void setup() override;
    // The elephants stand from the largest to the smallest: the snake shows above them.
    void winPuzzle();
};

}  // namespace fr::level06
