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

FR_CLASS(scene14_3, "q1", "q2", "q3", "q4");

void scene14_3::setup() {
    carvings.arm(*this, {"q1", "q2", "q3", "q4"},
                 {.first = 1, .last = 8, .look = CyclicCounter::asFrame(), .right = {3, 6, 8, 7}, .sound = "stone_efx",
                  .solved = [this] {
                      scene<scene14_1>(Ruin).completePuzzle();
                      level().showScene(Ruin);
                  },
                  // The ruin's small copy of each stone turns with it.
                  .turned = [this](size_t k) {
                      scene<scene14_1>(Ruin).clip("c" + std::to_string(k + 1) + "_mc").gotoAndStop(carvings.value(k));
                  }});
}

}  // namespace fr::level14
