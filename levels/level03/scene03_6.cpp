// The lever socket by the winch: the handle fits on one tap and is pulled on the next,
// which powers the remote control.
#include "fr/Classes.h"
#include "scene03_2.h"

namespace fr {

class scene03_6 : public Scene {
public:
    void setup() override;

private:
    void pullOn();
    bool ok = false;  // the handle is fitted
};

FR_CLASS(scene03_6, "h1", "it1", "it2");

void scene03_6::setup() {
    hide("it1");
    hide("it2");
    ok = false;
    onTapOf("h1", [this] {
        if (ok) return pullOn();
        if (!useItem(2)) return;
        ok = true;
        show("it2");
    });
}

void scene03_6::pullOn() {
    playSound("level_switch");
    hide("h1");
    show("it1");
    showIn(0, "green_mc");
    level().returnScene<scene03_2>(1).enableGreen();
    level().passAnswer(6);
}

}  // namespace fr
