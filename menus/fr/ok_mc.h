#pragma once
// The done mark on a level tile: a picture only, it never takes a tap.
#include "fr/Clip.h"

namespace fr {

class ok_mc : public Clip {
public:
    void setup() override;
};

}  // namespace fr
