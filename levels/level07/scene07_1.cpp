// The storeroom: the broken ladder under the ceiling hatch, the crowbar at its foot, the
// wooden box down in the pit on the right, the closet, the oil drum and the box on the left.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level07 {

class scene07_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene07_1, "goto1", "goto2", "goto3", "goto4", "goto5", "gotoWin", "do1", "do2", "do3", "lom_mc", "yashik_mc",
         "door_mc");

void scene07_1::setup() {
    // The ladder's repair is built in one order only: the two pieces of wood, the nails, the hammer.
    combine(Strip, Board, StripAndBoard);
    combine(StripAndBoard, Nails, NailedWood);
    combine(NailedWood, Hammer, LadderRepair, {.step = BuildRepair});
    hide({"yashik_mc", "door_mc", "goto1", "goto2", "gotoWin"});
    arrows(5);
    take("do2", Crowbar, {.hide = {"lom_mc"}, .step = TakeCrowbar});
    use("do3", Rope, {.show = {"goto2", "yashik_mc"}, .step = HoistBox});
    use("do1", LadderRepair, {.show = {"goto1", "door_mc"}, .step = RepairLadder});
    exit();
}

}  // namespace fr::level07
