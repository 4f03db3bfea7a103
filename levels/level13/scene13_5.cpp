// The foot of the vine: the shovel digs up the beads.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level13 {

class scene13_5 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        use("h1", Shovel, {.show = {"it2", "h2"}});
        take("h2", Beads, {.show = {"it1"}, .step = TakeBeads});
    }
};

FR_CLASS(scene13_5, "h1", "h2", "it1", "it2");

}  // namespace fr::level13
