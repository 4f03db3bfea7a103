// The exit door, with the lantern beside it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level08 {

class scene08_7 : public Scene {
public:
    void setup() override {
        hide("it1");
        take("h2", Lantern, {.hide = {"it2"}, .step = TakeLantern});
        use("h1", Key, {.show = {"it1", in(Bar, "gotoWin")}, .hide = {in(Bar, "goto6")}, .step = OpenDoor});
    }
};

FR_CLASS(scene08_7, "h1", "h2", "it1", "it2");

}  // namespace fr::level08
