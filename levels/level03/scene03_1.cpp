// The room: the two boxes, the crate with the remote control, the pulley over the
// sliding gate, the lever socket, and the gate itself, the way out.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level03 {

class scene03_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene03_1, "goto1", "goto2", "goto3", "goto4", "goto5", "gotoWin");

void scene03_1::setup() {
    // The hook and the chain make the tackle for the pulley.
    combine(Hook, Chain, Tackle, {.step = JoinTackle});
    hide("gotoWin");
    arrows(5);
    exit("gotoWin", "open_door");
}

}  // namespace fr::level03
