#pragma once
// The bar room: the two tables, the dark right-hand side with the bar, and the exit door.
#include "fr/Scene.h"

namespace fr::level08 {

class scene08_1 : public Scene {
public:
    void setup() override;
    // The wall switch works: the wall light and the bulbs above the bar come on.
    void turnOnLight();
    // The bulbs are lit in order: the darkness lifts and the bar can be reached.
    void lightOk();
};

}  // namespace fr::level08
