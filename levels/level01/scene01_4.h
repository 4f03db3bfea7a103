#pragma once
// The bookcase close: three books with number wheels hide a niche with the handle.
#include "fr/Scene.h"

namespace fr::level01 {

class scene01_4 : public Scene {
public:
    void setup() override;
    // The books took their code: the niche opens on the handle.
    void puzzleOk();
};

}  // namespace fr::level01
