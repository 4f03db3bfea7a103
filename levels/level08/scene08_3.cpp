// The nearest table: pots that the bat smashes, and the switch part among the shards.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level08 {

class scene08_3 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        use("h1", Bat, {.show = {"it1", "it2", "h2"}});
        take("h2", SwitchPart, {.hide = {"it2"}, .step = TakeSwitchPart});
    }
};

FR_CLASS(scene08_3, "h1", "h2", "it1", "it2");

}  // namespace fr::level08
