#pragma once
// A statue by the right column: a tap lights it, and it stays lit while its animation runs;
// back on its first frame it is dark again.
#include "fr/Clip.h"

namespace fr::level15 {

class scene15_5_bt1_421 : public Clip {
public:
    void setup() override {
        stop();
        ok = false;
    }

    bool ok = false;  // lit
};

}  // namespace fr::level15
