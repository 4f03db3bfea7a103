#pragma once
// The top of the cave: the mirror goes under the opening, and the sunlight is led from point
// to point, 1, 2, 4, 5, 6, down to the root.
#include "fr/OrderInput.h"
#include "fr/Scene.h"

namespace fr::level15 {

class scene15_3 : public Scene {
public:
    void setup() override;
    // The mirror is set: the six points take taps.
    void setupPuzzle();
    // The beam reaches the root.
    void winPuzzle();

private:
    void hideBeam();

    // Point 3 is in no try: it only breaks the beam.
    OrderInput beam = OrderInput::sequence({1, 2, 4, 5, 6});
};

}  // namespace fr::level15
