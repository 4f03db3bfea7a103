// The exit door.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level05 {

class scene05_9 : public Scene {
public:
    void setup() override {
        hide("it1");
        // The room swaps goto8, its way to this close-up, for gotoWin, so the opened door leads
        // out instead.
        use("h1", Key, {.show = {"it1", in(Room, "gotoWin")}, .hide = {in(Room, "goto8")},
                        .step = OpenDoor});
    }
};

FR_CLASS(scene05_9, "h1", "it1");

}  // namespace fr::level05
