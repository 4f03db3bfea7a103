// The foot of the tree, with the power source.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level12 {

class scene12_4 : public Scene {
public:
    void setup() override { take("h1", PowerSource, {.hide = {"it1"}}); }
};

FR_CLASS(scene12_4, "h1", "it1");

}  // namespace fr::level12
