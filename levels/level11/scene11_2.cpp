// The tent: the fuse coiled at its door, and under the blanket the detonator switch.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_2 : public Scene {
public:
    void setup() override {
        hide({"it1", "it3", "h1"});
        take("h2", Fuse, {.hide = {"it2"}});
        reveal("h3", "find", {.show = {"it1", "it3", "h1"}});
        take("h1", Switch, {.hide = {"it1"}});
    }
};

FR_CLASS(scene11_2, "h1", "h2", "h3", "it1", "it2", "it3");

}  // namespace fr::level11
