// The cabin: the two seats, the control panel, the storage bin, the ceiling grate and the door.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level04 {

class scene04_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene04_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "gotoWin");

void scene04_1::setup() {
    hide("gotoWin");
    arrows(4);
    // The drawing lies on the seat again, however it was left.
    arrow("goto5", LeftSeat, [this] { hide(in(LeftSeat, "big_mc")); });
    arrow("goto6", Door);
    // Only with the parachute in hand; it goes out of the door with the player.
    onTapOf("gotoWin", [this] {
        if (!holding(Parachute)) return;
        hide("gotoWin");
        level().win();
        passAnswer(Jump);
    });
}

}  // namespace fr::level04
