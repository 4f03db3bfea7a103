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

FR_CLASS(scene13_1, "goto1", "goto2", "goto3", "goto4", "goto5", "door_mc");

}  // namespace fr::level13
