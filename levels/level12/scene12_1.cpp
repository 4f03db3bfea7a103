// The place: two skulls, the tree, the stone in the middle, the big stone on the right and
// the stone door.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level12 {

class scene12_1 : public Scene {
public:
    void setup() override {
        combine(Lamp, PowerSource, PoweredLamp, {.step = JoinLamp});
        arrows(6);
    }
};

FR_CLASS(scene12_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6");

}  // namespace fr::level12
