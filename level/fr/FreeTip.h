#pragma once
// The notice at the start of level 2 that hints are free; it goes after 15 seconds.
#include "fr/Clip.h"

namespace fr {

class FreeTip : public Clip {
public:
    static constexpr double kShowMs = 15000;
    void setup() override;
};

}  // namespace fr
