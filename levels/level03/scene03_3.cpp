// The box on the left, taped shut; the knife cuts it open on the chain.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene03_3 : public Scene {
public:
    void setup() override;

private:
    bool ok = false;  // the box is open
};

FR_CLASS(scene03_3, "h1", "it1", "it2");

void scene03_3::setup() {
    hide("it1");
    hide("it2");
    ok = false;
    onTapOf("h1", [this] {
        if (ok) {
            hide("it1");
            hide("h1");
            level().addItem(3);
            return;
        }
        if (!useItem(4)) return;
        ok = true;
        show("it2");
        show("it1");
        showIn(0, "box_mc");
    });
}

}  // namespace fr
