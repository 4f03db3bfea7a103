// The room: the box on the left, the drums, the big white jar, the carpet, the chest and
// the bamboo door.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level10 {

class scene10_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene10_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "sunduk_mc", "door_mc");

void scene10_1::setup() {
    combine(Jar, Jar, TwoJars);
    combine(TwoJars, Jar, ThreeJars);
    combine(Dustpan, Rope, HangingDustpan, {.step = TieRope});
    hide({"sunduk_mc", "door_mc"});
    // The drawing's close-up is shut whenever the player walks up to the carpet.
    arrow("goto1", Carpet, [this] { hide(in(Carpet, "uu_mc")); });
    arrow("goto2", Chest);
    arrow("goto3", WhiteJar);
    arrow("goto4", LeftBox);
    arrow("goto5", Drums);
    arrow("goto6", BambooDoor);
}

}  // namespace fr::level10
