// The statue with the spear in its hand.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene02_3 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene02_3, "it1", "palka_mc");

void scene02_3::setup() {
    onTapOf("it1", [this] {
        hide("it1");
        hide("palka_mc");
        showIn(0, "palka_mc", false);
        level().addItem(2);
        level().passAnswer(0);
    });
}

}  // namespace fr
