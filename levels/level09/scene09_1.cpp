// The control room: the dials on the left wall, the map, the console with its box, the
// telegraph and the iron exit door with its code lock.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level09 {

class scene09_1 : public Scene {
public:
    void setup() override {
        hide({"box_mc", "door_mc", "gotoWin"});
        arrows(5);
        exit();
    }
};

FR_CLASS(scene09_1, "goto1", "goto2", "goto3", "goto4", "goto5", "gotoWin", "box_mc", "door_mc");

}  // namespace fr::level09
