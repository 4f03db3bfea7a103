// The tent: the fuse coiled at its door, and under the blanket the detonator switch.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_2 : public Scene {
public:
    void setup() override {
        // The box on the left and the wheel box by the tent show their lids open once they are.
        hide({"it1", "it3", "h1", "wbox_mc", "chest_mc", "dynamite_mc"});
        take("h2", Fuse, {.hide = {"it2", in(Camp, "fuse_mc"), in(LeftBox, "fuse_mc"), in(WheelBox, "fuse_mc")}});
        onTapOf("h3", [this] {
            playSound("find");
            show({"it1", "it3", "h1"});
            hide("h3");
        });
        take("h1", Switch, {.hide = {"it1"}});
    }
};

FR_CLASS(scene11_2, "h1", "h2", "h3", "it1", "it2", "it3", "wbox_mc", "chest_mc", "dynamite_mc");

}  // namespace fr::level11
