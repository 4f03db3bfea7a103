// The door close, with its lock. Unlocked, it opens on the garden and the way out.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level01 {

class scene01_6 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene01_6, "h1", "it2");

void scene01_6::setup() {
    hide("it2");
    use("h1", Key, {.show = {"it2", in(Study, "gotoWin")},
                    .hide = {in(Study, "goto5")},
                    .step = OpenDoor,
                    .then = [this] {
                        speak({tr("门开了！快点击左下角的黄色箭头回到房间，从敞开的门走出去吧。",
                                  "By the way, I cannot come with you. I am just too old for this... so from now on "
                                  "you are on your own.")});
                    }});
}

}  // namespace fr::level01
