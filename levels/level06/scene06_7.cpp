// The exit door, locked until the key from the box turns in it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level06 {

class scene06_7 : public Scene {
public:
    void setup() override {
        hide("it1");
        use("h1", Key,
            {.show = {"it1", in(Room, "gotoWin")}, .hide = {in(Room, "goto6")}, .step = OpenDoor});
    }
};

FR_CLASS(scene06_7, "h1", "it1");

}  // namespace fr::level06
