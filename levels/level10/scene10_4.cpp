// The big white jar, full of stones, a rope tied behind it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level10 {

class scene10_4 : public Scene {
public:
    void setup() override {
        trade("h1", Knife, Rope, {.hide = {"it1"}});
        trade("h2", ThreeJars, FilledJars, {.step = FillJars});
    }
};

FR_CLASS(scene10_4, "h1", "h2", "it1");

}  // namespace fr::level10
