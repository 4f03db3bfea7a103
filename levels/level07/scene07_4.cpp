// The box inside the closet, with the coiled rope.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level07 {

class scene07_4 : public Scene {
public:
    void setup() override { take("h2", Rope, {.hide = {"it2"}, .step = TakeRope}); }
};

FR_CLASS(scene07_4, "h2", "it2");

}  // namespace fr::level07
