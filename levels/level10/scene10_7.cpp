// The bamboo door: a dustpan hung from its crossbar on a rope and weighed down with the
// jars of stones pulls it open.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level10 {

class scene10_7 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2", "gotoWin"});
        use("h1", HangingDustpan, {.show = {"it2", "h2"}});
        // The loaded dustpan hangs lower in the open door: the empty one goes.
        use("h2", FilledJars, {.show = {"it1", "gotoWin", in(Room, "door_mc")}, .hide = {"it2"}, .step = OpenDoor});
        exit();
    }
};

FR_CLASS(scene10_7, "h1", "h2", "it1", "it2", "gotoWin");

}  // namespace fr::level10
