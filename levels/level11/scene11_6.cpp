// The fire pile: the matches light it, and the paper held over the flames shows its code,
// large, until the player puts it away.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_6 : public Scene {
public:
    void setup() override {
        hide({"it1", "h2", "code_mc"});
        use("h1", Matches, {.show = {"it1", "h2"}, .step = LightFire});
        trade("h2", Paper, CodePaper, {.step = WarmPaper, .then = [this] { show("code_mc"); }});
        onTapOf("code_mc", [this] { hide("code_mc"); });
    }
};

FR_CLASS(scene11_6, "h1", "h2", "it1", "code_mc");

}  // namespace fr::level11
