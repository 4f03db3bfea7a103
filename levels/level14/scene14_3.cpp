// The four carved stones on the gate, each turning through eight symbols; the pattern behind
// the left column gives 3, 6, 8 and 7, and then they stay.
#include <string>

#include "fr/Classes.h"
#include "fr/CyclicCounter.h"
#include "fr/Scene.h"
#include "names.h"
#include "scene14_1.h"

namespace fr::level14 {

class scene14_3 : public Scene {
public:
    void setup() override;

private:
    CyclicCounter carvings;
};

FR_CLASS(scene14_3, "q1", "q2", "q3", "q4", "lit_mc");

void scene14_3::setup() {
    hide("lit_mc");
    carvings.arm(*this, {"q1", "q2", "q3", "q4"},
                 {.first = 1, .last = 8, .look = CyclicCounter::asFrame(), .right = {3, 6, 8, 7}, .sound = "stone_efx",
                  .solved = [this] {
                      show("lit_mc");
                      scene<scene14_1>(Ruin).completePuzzle();
                      // The stones stand lit a moment before the ruin comes back.
                      afterAMoment([this] { level().showScene(Ruin); });
                  }});
}

}  // namespace fr::level14
