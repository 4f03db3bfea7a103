#pragma once
// The painting, and behind it the wall safe with its digit panel.
#include "fr/Scene.h"

namespace fr::level02 {

class scene02_7 : public Scene {
public:
    void setup() override;
    // The digit panel took the right code: the safe opens on the key.
    void puzzleOk();
};

}  // namespace fr::level02
