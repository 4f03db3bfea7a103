#pragma once
// The box with its three digit wheels; the picture tile leans at its lower right.
#include "fr/CyclicCounter.h"
#include "fr/Scene.h"

namespace fr::level06 {

class scene06_4 : public Scene {
public:
    void setup() override;
    // One of the two snakes is found: the second one found brings out the third wheel.
    void snakeFound();

private:
    void open();

    bool q3ok = false;
    CyclicCounter wheels;
};

}  // namespace fr::level06
