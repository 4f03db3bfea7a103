// Above the fireplace: the bare patch where the painting belongs.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level05 {

class scene05_7 : public Scene {
public:
    void setup() override {
        hide("it1");
        use("h1", Painting, {.show = {"it1"}});
    }
};

FR_CLASS(scene05_7, "h1", "it1");

}  // namespace fr::level05
