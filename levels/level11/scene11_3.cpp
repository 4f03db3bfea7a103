// The box on the left: its key turns the lock, the lid opens on the dynamite.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_3 : public Scene {
public:
    void setup() override {
        hide({"it1", "it2", "it3", "h1", "h2"});
        use("h3", BoxKey, {.show = {"it3", "h2"}});
        reveal("h2", "open_chest", {.show = {"it1", "it2", "h1"}});
        take("h1", Dynamite, {.hide = {"it1"}, .step = TakeDynamite});
    }
};

FR_CLASS(scene11_3, "h1", "h2", "h3", "it1", "it2", "it3");

}  // namespace fr::level11
