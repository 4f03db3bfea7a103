// Behind the left column: the brush on the ground and the pattern carved in the wall.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level14 {

class scene14_2 : public Scene {
public:
    void setup() override { take("h1", Brush, {.hide = {"it1"}, .step = TakeBrush}); }
};

FR_CLASS(scene14_2, "h1", "it1");

}  // namespace fr::level14
