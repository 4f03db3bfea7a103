// The table: the candle, and the stone tablet whose four buttons open it when pressed in
// the order the window shows.
#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "fr/OrderInput.h"
#include "fr/Scene.h"
#include "fr/SpringKey.h"
#include "names.h"

namespace fr::level05 {

namespace {
// The tablet's buttons: the tap areas b1 to b4 over the faces of the same names in btns_mc.
constexpr Numbered kButtons{"b", 1, 4};
}  // namespace

class scene05_4 : public Scene {
public:
    void setup() override;

private:
    void press(int button, OrderInput::Tap tap);
    Clip& face(int button) const { return clip("btns_mc").clip(kButtons[button]); }

    OrderInput order = OrderInput::sequence({1, 1, 4, 2, 4, 3, 2});
};

FR_CLASS(scene05_4, "h1", "h2", "h3", "it1", "it2", "it3", "it4", "btns_mc", "btns_mc/b1", "btns_mc/b2", "btns_mc/b3",
         "btns_mc/b4", "b1", "b2", "b3", "b4");

void scene05_4::setup() {
    hide({"it1", "it3", "it4", "btns_mc", "h3", "b1", "b2", "b3", "b4"});
    take("h2", Candle, {.hide = {"it2"}, .step = TakeCandle});
    use("h1", TabletPiece, {.show = {"it3", "b1", "b2", "b3", "b4", "btns_mc"}});
    for (int b : kButtons) springKey(face(b));
    order.arm(*this, kButtons, "click_puzzle_btn", [this](int b, OrderInput::Tap tap) { press(b, tap); });
    take("h3", KeyBow, {.hide = {"it1"}, .step = TakeBow});
}

void scene05_4::press(int button, OrderInput::Tap tap) {
    pressKey(face(button));
    if (tap != OrderInput::Tap::Done) return;
    playSound("ok");
    hide({"b1", "b2", "b3", "b4"});
    show({"h3", "it4", "it1"});
}

}  // namespace fr::level05
