// The box on the right, open, with the hook and the lever handle in it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level03 {

class scene03_4 : public Scene {
public:
    void setup() override {
        take("h1", Hook, {.hide = {"it1"}, .step = OpenRightBox});
        take("h2", LeverHandle, {.hide = {"it2"}, .step = TakeLeverHandle});
    }
};

FR_CLASS(scene03_4, "h1", "h2", "it1", "it2");

}  // namespace fr::level03
