// The floor lamp close: its bulb and its socket lie on the side table.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level01 {

class scene01_2 : public Scene {
public:
    void setup() override;

private:
    void checkOk();
};

FR_CLASS(scene01_2, "it1", "it2", "lamp_mc", "socket_mc");

void scene01_2::setup() {
    take("it1", Bulb, {.hide = {"lamp_mc"}, .then = [this] { checkOk(); }});
    take("it2", Socket, {.hide = {"socket_mc"}, .then = [this] { checkOk(); }});
}

// Both pieces taken: show the player how to put them together.
void scene01_2::checkOk() {
    if (child("it1").visible || child("it2").visible) return;
    speak({tr("干得好！在右边的物品栏里先点击灯泡，再点击灯座，把它们组合成一个完整的灯泡。",
              "Good job! Now try to combine those items.")});
    level().hintContainer(0, true);
    level().hintContainer(1, true);
}

}  // namespace fr::level01
