// The lower right corner, where the axe lies.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level13 {

class scene13_3 : public Scene {
public:
    void setup() override { take("h1", Axe, {.hide = {"it1"}, .step = TakeAxe}); }
};

FR_CLASS(scene13_3, "h1", "it1");

}  // namespace fr::level13
