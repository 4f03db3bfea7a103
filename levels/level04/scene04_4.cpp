// The seat on the right, with the wire cutters.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level04 {

class scene04_4 : public Scene {
public:
    void setup() override { take("h1", WireCutters, {.hide = {"it1"}, .step = TakeCutters}); }
};

FR_CLASS(scene04_4, "h1", "it1");

}  // namespace fr::level04
