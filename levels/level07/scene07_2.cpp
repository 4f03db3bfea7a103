// The ceiling hatch at the top of the ladder, locked until the hatch key turns in it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level07 {

class scene07_2 : public Scene {
public:
    void setup() override {
        hide("it1");
        use("h1", HatchKey,
            {.show = {"it1", in(Room, "gotoWin")},
             .hide = {in(Room, "goto1")},
             .frames = {{in(Room, "door_mc"), "open"}},
             .step = OpenHatch});
    }
};

FR_CLASS(scene07_2, "h1", "it1");

}  // namespace fr::level07
