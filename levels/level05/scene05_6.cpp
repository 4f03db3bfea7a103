// The chest beneath the window, with the painting inside.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level05 {

class scene05_6 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "h2"});
        reveal("h1", "find", {.show = {"it1", "it2", "h2"}});
        take("h2", Painting, {.hide = {"it1"}});
    }
};

FR_CLASS(scene05_6, "h1", "h2", "it1", "it2");

}  // namespace fr::level05
