#pragma once
// The pulley high over the gate.
#include "fr/Scene.h"

namespace fr::level03 {

class scene03_5 : public Scene {
public:
    void setup() override;
    // The hook and chain hang on the pulley: the remote's green button reads it.
    bool ok = false;
};

}  // namespace fr::level03
