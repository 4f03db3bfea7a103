#pragma once
// The box locked by three digit wheels, with the matches beside it.
#include "fr/CyclicCounter.h"
#include "fr/Scene.h"

namespace fr::level11 {

class scene11_4 : public Scene {
public:
    void setup() override;
    // The wheels at 0 and their tap areas armed; 6 3 8 opens the box on the key.
    void activatePuzzle();

private:
    CyclicCounter wheels;
};

}  // namespace fr::level11
