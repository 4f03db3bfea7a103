// The column on the left, with a stick leaning on it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level15 {

class scene15_6 : public Scene {
public:
    void setup() override { take("h1", Stick, {.hide = {in(Hall, "stick_mc"), "it1"}}); }
};

FR_CLASS(scene15_6, "h1", "it1");

}  // namespace fr::level15
