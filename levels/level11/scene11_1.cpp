// The camp in front of the closed cave: the tent, the box on the left, the wheel box on its
// stump, the table, the fire pile and the rubble at the foot of the cave.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_1 : public Scene {
public:
    void setup() override {
        combine(Dynamite, Fuse, DynamiteWithFuse, {.step = JoinFuse});
        arrows(6);
    }
};

FR_CLASS(scene11_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6");

}  // namespace fr::level11
