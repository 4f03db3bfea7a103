#pragma once
// The wooden crate with the knife on it, and the remote control of the gate's winch.
#include "fr/Scene.h"

namespace fr::level03 {

class scene03_2 : public Scene {
public:
    void setup() override;
    // The lever is on: the green button lights and can be pressed.
    void enableGreen();
};

}  // namespace fr::level03
