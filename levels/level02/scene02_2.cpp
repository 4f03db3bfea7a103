// The mop in its bucket.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene02_2 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene02_2, "it1", "shvabra_mc");

void scene02_2::setup() {
    onTapOf("it1", [this] {
        hide("it1");
        hide("shvabra_mc");
        showIn(0, "shvabra_mc", false);
        level().addItem(1);
        level().passAnswer(1);
    });
}

}  // namespace fr
