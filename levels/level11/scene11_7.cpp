// The foot of the cave: the switch and the dynamite with its fuse go in, in either order;
// once both are there the detonator blasts the rubble away.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_7 : public Scene {
public:
    void setup() override;
    // Both in place: the detonator is ready to press.
    void boom();

private:
    bool h1ok = false;  // the switch is in place
    bool h2ok = false;  // the dynamite is in place
};

FR_CLASS(scene11_7, "h1", "h2", "h3", "it1", "it2", "it3", "gotoWin");

void scene11_7::setup() {
    hide({"it1", "it2", "it3", "h3", "gotoWin"});
    h1ok = h2ok = false;
    use("h1", Switch, {.show = {"it3"}, .then = [this] {
                           h1ok = true;
                           boom();
                       }});
    use("h2", DynamiteWithFuse, {.show = {"it2"}, .then = [this] {
                                     h2ok = true;
                                     boom();
                                 }});
    reveal("h3", "boom", {.show = {"gotoWin", "it1"}, .step = Detonate});
    exit();
}

void scene11_7::boom() {
    if (!h1ok || !h2ok) return;
    hide({"h1", "h2"});
    show("h3");
}

}  // namespace fr::level11
