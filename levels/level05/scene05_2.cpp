// The right side of the window: behind the curtain, the poker.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level05 {

class scene05_2 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        reveal("h1", "find", {.show = {"it1", "it2", "h2"}});
        take("h2", Poker, {.hide = {"it1"}, .step = TakePoker});
    }
};

FR_CLASS(scene05_2, "h1", "h2", "it1", "it2");

}  // namespace fr::level05
