// The room: the two boxes, the crate with the remote control, the pulley over the
// sliding gate, the lever socket, and the gate itself, the way out.
#include <string>

#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene03_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene03_1, "goto1", "goto2", "goto3", "goto4", "goto5", "gotoWin", "box_mc", "kruk_mc", "green_mc",
         "ok_mc");

void scene03_1::setup() {
    // The hook and the chain make the tackle for the pulley.
    level().addItemCombination(1, 3, 5, [this] { level().passAnswer(4); });
    for (const char* part : {"box_mc", "ok_mc", "kruk_mc", "green_mc", "gotoWin"}) hide(part);
    // Looking into a box counts as its step, whether or not anything is taken there.
    static constexpr int kVisitStep[6] = {-1, -1, 3, 0, -1, -1};
    for (int k = 1; k <= 5; ++k) {
        onTapOf("goto" + std::to_string(k), [this, k] {
            level().showScene(k);
            if (kVisitStep[k] >= 0) level().passAnswer(unsigned(kVisitStep[k]));
        });
    }
    onTapOf("gotoWin", [this] {
        playSound("open_door");
        hide("gotoWin");
        level().win();
    });
}

}  // namespace fr
