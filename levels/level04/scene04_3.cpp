// The storage bin and the screwdriver in it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level04 {

class scene04_3 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        reveal("h1", "open_chest", {.show = {"it1", "it2", "h2"}});
        take("h2", Screwdriver, {.hide = {"it1"}, .step = TakeScrewdriver});
    }
};

FR_CLASS(scene04_3, "h1", "h2", "it1", "it2");

}  // namespace fr::level04
