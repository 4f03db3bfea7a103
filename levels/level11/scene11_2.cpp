// The tent: the fuse coiled at its door, and under the blanket the detonator switch.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_2 : public Scene {
public:
    void setup() override {
        // The wheel box behind the fuse shows its lid open once it is.
        hide({"it1", "it3", "h1", "wbox_mc"});
        take("h2", Fuse, {.hide = {"it2", in(Camp, "fuse_mc")}});
        onTapOf("h3", [this] {
            playSound("find");
            show({"it1", "it3", "h1"});
            hide("h3");
        });
        take("h1", Switch, {.hide = {"it1"}});
    }
};

FR_CLASS(scene11_2, "h1", "h2", "h3", "it1", "it2", "it3", "wbox_mc");

}  // namespace fr::level11
