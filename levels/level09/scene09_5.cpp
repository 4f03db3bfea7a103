// The telegraph: the map's signal sent on its dot and dash keys prints the lock's code.
#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "fr/OrderInput.h"
#include "fr/Scene.h"
#include "fr/SpringKey.h"
#include "names.h"

namespace fr::level09 {

namespace {
constexpr Numbered kKeys{"b", 1, 2};  // the dot and the dash
}  // namespace

class scene09_5 : public Scene {
public:
    void setup() override {
        hide("it1");
        for (int key : kKeys) springKey(clip(kKeys[key]));
        code.arm(*this, kKeys, "click_btn_morze", [this](int key, OrderInput::Tap tap) {
            pressKey(clip(kKeys[key]));
            if (tap != OrderInput::Tap::Done) return;
            playSound("ok");
            hide({"b1", "b2"});
            show("it1");
            passAnswer(SendSignal);
        });
    }

private:
    // Dash twice, dot five times, dash three times.
    OrderInput code = OrderInput::sequence({2, 2, 1, 1, 1, 1, 1, 2, 2, 2});
};

FR_CLASS(scene09_5, "b1", "b2", "it1");

}  // namespace fr::level09
