// The door close, with its lock. Unlocked, it opens on the garden and the way out.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene01_6 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene01_6, "h1", "it2");

void scene01_6::setup() {
    hide("it2");
    onTapOf("h1", [this] {
        if (!useItem(3)) return;
        hide("h1");
        show("it2");
        showIn(0, "door_mc");
        showIn(0, "gotoWin");
        showIn(0, "goto5", false);
        speak({tr("门开了！快点击左下角的黄色箭头回到房间，从敞开的门走出去吧。",
                  "By the way, I cannot come with you. I am just too old for this... so from now on you are on "
                  "your own.")});
        level().passAnswer(8);
    });
}

}  // namespace fr
