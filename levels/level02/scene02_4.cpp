// The crate in the corner, with the desk's lost handle in it.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene02_4 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene02_4, "it1", "ruchka_mc");

void scene02_4::setup() {
    onTapOf("it1", [this] {
        hide("it1");
        hide("ruchka_mc");
        level().addItem(4);
        level().passAnswer(2);
    });
}

}  // namespace fr
