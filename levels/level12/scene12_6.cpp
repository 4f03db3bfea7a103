// The stone in the middle, with the stick.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level12 {

class scene12_6 : public Scene {
public:
    void setup() override { take("h1", Stick, {.hide = {"it1"}, .step = TakeStick}); }
};

FR_CLASS(scene12_6, "h1", "it1");

}  // namespace fr::level12
