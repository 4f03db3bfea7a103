// The statue with the spear in its hand.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level02 {

class scene02_3 : public Scene {
public:
    void setup() override { take("it1", Spear, {.hide = {"palka_mc"}, .step = TakeSpear}); }
};

FR_CLASS(scene02_3, "it1", "palka_mc");

}  // namespace fr::level02
