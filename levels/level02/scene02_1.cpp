// The room: the statue, the mop, the desk, the fan, the painting and the exit door.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level02 {

class scene02_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene02_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "goto7", "gotoWin", "ventilator_mc",
         "safe_mc");

void scene02_1::setup() {
    // The mop and the spear make a pole; the tape makes it long enough for the fan.
    combine(Mop, Spear, ShortPole);
    combine(Tape, ShortPole, LongPole);
    hide({"safe_mc", "ventilator_mc", "gotoWin"});
    arrows(7);
    exit();
}

}  // namespace fr::level02
