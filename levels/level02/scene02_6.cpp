// The ceiling fan, out of reach but for the long mop, which turns its numbered blade round.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene02_6 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene02_6, "h1", "ventilator_mc");

void scene02_6::setup() {
    hide("ventilator_mc");
    onTapOf("h1", [this] {
        if (!useItem(6)) return;
        hide("h1");
        show("ventilator_mc");
        showIn(0, "ventilator_mc");
        level().passAnswer(5);
    });
}

}  // namespace fr
