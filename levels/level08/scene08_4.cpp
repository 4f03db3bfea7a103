// The wall in the lantern's light, with the broken switch.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"
#include "scene08_1.h"

namespace fr::level08 {

class scene08_4 : public Scene {
public:
    void setup() override {
        hide("it1");
        use("h1", SwitchPart, {.show = {"it1"}, .step = RepairSwitch, .then = [this] {
                scene<scene08_1>(Bar).turnOnLight();
            }});
    }
};

FR_CLASS(scene08_4, "h1", "it1");

}  // namespace fr::level08
