// The cave: the vine, the armour on the ground, the statue, the opening in the roof with
// the plinth beneath it, the stone door and the axe in the corner.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr::level13 {

class scene13_1 : public Scene {
public:
    void setup() override {
        arrows(5);
    }
};

FR_CLASS(scene13_1, "goto1", "goto2", "goto3", "goto4", "goto5", "rot_mc", "light_mc", "door_mc", "shovel_mc",
         "axe_mc", "hole_mc", "eyes_mc", "block_mc", "eyes_mc/eye1", "eyes_mc/eye2", "eyes_mc/eye3", "door_mc/doorlock_mc");

}  // namespace fr::level13
