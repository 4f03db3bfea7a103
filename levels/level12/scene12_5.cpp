// The big stone on the right: the stick pushes it aside, the lamp lights the pit under it,
// and the lock lies at the bottom.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level12 {

class scene12_5 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "it3", "h2", "h3"});
        use("h1", Stick, {.show = {"h2", "it3"}});
        use("h2", PoweredLamp, {.show = {"it1", "it2", "h3"}});
        take("h3", Lock, {.hide = {"it1"}, .step = TakeLock});
    }
};

FR_CLASS(scene12_5, "h1", "h2", "h3", "it1", "it2", "it3");

}  // namespace fr::level12
