#pragma once
// The hint window: each opening reveals the first step that is neither done nor
// revealed yet, and marks it revealed.
#include "fr/HintWindow.h"

namespace fr {

class TipBox : public HintWindow {
public:
    void setup() override;
};

}  // namespace fr
