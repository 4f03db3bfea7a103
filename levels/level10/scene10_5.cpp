// The box on the left, a jar inside.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level10 {

class scene10_5 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        reveal("h1", "open_chest", {.show = {"h2", "it1", "it2"}});
        take("h2", Jar, {.hide = {"it1"}, .step = TakeBoxJar});
    }
};

FR_CLASS(scene10_5, "h1", "h2", "it1", "it2");

}  // namespace fr::level10
