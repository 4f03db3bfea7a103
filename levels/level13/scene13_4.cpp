// The armour on the ground, with the shovel across it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level13 {

class scene13_4 : public Scene {
public:
    void setup() override { take("h1", Shovel, {.hide = {"it1"}, .step = TakeShovel}); }
};

FR_CLASS(scene13_4, "h1", "it1");

}  // namespace fr::level13
