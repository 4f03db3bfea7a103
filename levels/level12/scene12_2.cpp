// The first skull, with the lamp.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level12 {

class scene12_2 : public Scene {
public:
    void setup() override { take("h1", Lamp, {.hide = {"it1"}}); }
};

FR_CLASS(scene12_2, "h1", "it1");

}  // namespace fr::level12
