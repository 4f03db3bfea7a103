// The shelf on the right, with the elephant statue that the row is missing.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level06 {

class scene06_3 : public Scene {
public:
    void setup() override { take("h1", Elephant, {.hide = {"it1"}, .step = TakeElephant}); }
};

FR_CLASS(scene06_3, "h1", "it1");

}  // namespace fr::level06
