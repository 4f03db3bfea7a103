// The open box on the left, with the hammer.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level07 {

class scene07_6 : public Scene {
public:
    void setup() override { take("h1", Hammer, {.hide = {"it1"}, .step = TakeHammer}); }
};

FR_CLASS(scene07_6, "h1", "it1");

}  // namespace fr::level07
