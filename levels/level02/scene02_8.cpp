// The exit door, locked until the key from the safe turns in it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level02 {

class scene02_8 : public Scene {
public:
    void setup() override {
        hide("it2");
        // The draft from the open door turns the fan's blade away again.
        use("h1", Key,
            {.show = {"it2", in(Room, "gotoWin")},
             .hide = {in(Room, "ventilator_mc"), in(Room, "goto7")},
             .step = OpenDoor});
    }
};

FR_CLASS(scene02_8, "h1", "it2");

}  // namespace fr::level02
