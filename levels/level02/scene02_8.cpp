// The exit door, locked until the key from the safe turns in it.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene02_8 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene02_8, "h1", "it2");

void scene02_8::setup() {
    hide("it2");
    onTapOf("h1", [this] {
        if (!useItem(7)) return;
        hide("h1");
        show("it2");
        Clip& room = level().returnScene(0);
        room.child("door_mc").visible = true;
        room.child("gotoWin").visible = true;
        // The draft from the open door turns the fan's blade away again.
        room.child("ventilator_mc").visible = false;
        room.child("goto7").visible = false;
        level().passAnswer(8);
    });
}

}  // namespace fr
