// The roll-top desk: its handle is missing; once fitted, the next tap rolls it open on
// the tape and the first half of the safe's code.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene02_5 : public Scene {
public:
    void setup() override;

private:
    void open();
    bool ok = false;  // the handle is fitted
};

FR_CLASS(scene02_5, "h1", "h2", "it1", "it2", "it3");

void scene02_5::setup() {
    for (const char* part : {"it1", "it2", "it3", "h2"}) hide(part);
    ok = false;
    onTapOf("h1", [this] {
        if (ok) return open();
        if (!useItem(4)) return;
        ok = true;
        show("it1");
        level().passAnswer(3);
    });
    onTapOf("h2", [this] {
        hide("it3");
        hide("h2");
        level().addItem(3);
        level().passAnswer(4);
    });
}

void scene02_5::open() {
    playSound("open_chest");
    hide("it1");
    show("it2");
    show("it3");
    hide("h1");
    show("h2");
    showIn(0, "box_mc");
}

}  // namespace fr
