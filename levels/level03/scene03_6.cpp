// The lever socket by the winch: the handle fits on one tap and is pulled on the next,
// which powers the remote control.
#include "fr/Classes.h"
#include "names.h"
#include "scene03_2.h"

namespace fr::level03 {

class scene03_6 : public Scene {
public:
    void setup() override;

private:
    void pullOn();
};

FR_CLASS(scene03_6, "h1", "it1", "it2");

void scene03_6::setup() {
    hide({"it1", "it2"});
    fit("h1", LeverHandle, {.show = {"it2"}}, [this] { pullOn(); });
}

void scene03_6::pullOn() {
    playSound("level_switch");
    hide("h1");
    show("it1");
    scene<scene03_2>(Crate).enableGreen();
    passAnswer(PullLever);
}

}  // namespace fr::level03
