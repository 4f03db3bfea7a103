// The ceiling fan, out of reach but for the long mop, which turns its numbered blade round.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level02 {

class scene02_6 : public Scene {
public:
    void setup() override {
        hide("ventilator_mc");
        use("h1", LongPole, {.show = {"ventilator_mc", in(Room, "ventilator_mc")}, .step = TurnFan});
    }
};

FR_CLASS(scene02_6, "h1", "ventilator_mc");

}  // namespace fr::level02
