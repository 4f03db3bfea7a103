// The room: the statue, the mop, the desk, the fan, the painting and the exit door.
#include <string>

#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene02_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene02_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "goto7", "gotoWin", "shvabra_mc",
         "palka_mc", "box_mc", "ventilator_mc", "safe_mc", "door_mc");

void scene02_1::setup() {
    // The mop and the spear make a pole; the tape makes it long enough for the fan.
    level().addItemCombination(1, 2, 5);
    level().addItemCombination(3, 5, 6);
    for (const char* part : {"safe_mc", "box_mc", "ventilator_mc", "door_mc", "gotoWin"}) hide(part);
    for (int k = 1; k <= 7; ++k) onTapOf("goto" + std::to_string(k), [this, k] { level().showScene(k); });
    onTapOf("gotoWin", [this] {
        hide("gotoWin");
        level().win();
    });
}

}  // namespace fr
