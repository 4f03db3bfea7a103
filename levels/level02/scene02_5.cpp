// The roll-top desk: its handle is missing; once fitted, the next tap rolls it open on
// the tape and the first half of the safe's code.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level02 {

class scene02_5 : public Scene {
public:
    void setup() override;

private:
    void open();
};

FR_CLASS(scene02_5, "h1", "h2", "it1", "it2", "it3");

void scene02_5::setup() {
    hide({"it1", "it2", "it3", "h2"});
    fit("h1", Handle, {.show = {"it1"}, .step = FitHandle}, [this] { open(); });
    take("h2", Tape, {.hide = {"it3"}, .step = TakeTape});
}

void scene02_5::open() {
    playSound("open_chest");
    hide({"it1", "h1"});
    show({"it2", "it3", "h2"});
}

}  // namespace fr::level02
