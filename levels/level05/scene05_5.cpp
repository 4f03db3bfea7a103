// The left side of the window: behind the curtain a frosted pane, where the candle's light
// shows the tablet's button order.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level05 {

class scene05_5 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        reveal("h1", "find", {.show = {"it2", "h2"}});
        use("h2", LitCandle, {.show = {"it1"}, .step = ReadOrder});
    }
};

FR_CLASS(scene05_5, "h1", "h2", "it1", "it2");

}  // namespace fr::level05
