// The box in the console, with the first dial's lost minute hand.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level09 {

class scene09_2 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        reveal("h1", "open_chest", {.show = {"it1", "it2", "h2"}});
        take("h2", MinuteHand, {.hide = {"it1"}, .step = TakeHand});
    }
};

FR_CLASS(scene09_2, "h1", "h2", "it1", "it2");

}  // namespace fr::level09
