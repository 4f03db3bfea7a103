#pragma once
// The three code books: each wheel sets one digit; 1 2 5 from left to right opens the
// niche behind them.
#include "fr/CyclicCounter.h"
#include "fr/Scene.h"

namespace fr::level01 {

class scene01_7 : public Scene {
public:
    void setup() override;

private:
    // The code is tried after every turn, whatever the order the wheels are set in.
    CyclicCounter wheels;
};

}  // namespace fr::level01
