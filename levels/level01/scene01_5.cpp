// The globe close: the handle fits the square hole of its stand and winds it open on
// the key.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene01_5 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene01_5, "h1", "h2", "it1", "it2", "it3");

void scene01_5::setup() {
    for (const char* part : {"it1", "it2", "it3", "h2"}) hide(part);
    onTapOf("h1", [this] {
        if (!useItem(2)) return;
        hide("h1");
        for (const char* part : {"it1", "it2", "it3", "h2"}) show(part);
        showIn(0, "globe_mc");
        level().passAnswer(6);
    });
    onTapOf("h2", [this] {
        hide("it1");
        hide("h2");
        level().addItem(3);
        speak({tr("你做到了，教授！点击左下角的黄色箭头返回，点击房门，用这把钥匙试试门锁。",
                  "You did it, professor! Go back and open the door and start the adventure.")});
        level().passAnswer(7);
    });
}

}  // namespace fr
