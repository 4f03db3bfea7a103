// The globe close: the handle fits the square hole of its stand and winds it open on
// the key.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level01 {

class scene01_5 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene01_5, "h1", "h2", "it1", "it2", "it3");

void scene01_5::setup() {
    hide({"it1", "it2", "it3", "h2"});
    use("h1", Handle, {.show = {"it1", "it2", "it3", "h2"}, .step = OpenGlobe});
    take("h2", Key, {.hide = {"it1"}, .step = TakeKey, .then = [this] {
                         speak({tr("你做到了，教授！点击左下角的黄色箭头返回，点击房门，用这把钥匙试试门锁。",
                                   "You did it, professor! Go back and open the door and start the adventure.")});
                     }});
}

}  // namespace fr::level01
