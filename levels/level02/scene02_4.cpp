// The crate in the corner, with the desk's lost handle in it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level02 {

class scene02_4 : public Scene {
public:
    void setup() override { take("it1", Handle, {.hide = {"ruchka_mc"}, .step = TakeHandle}); }
};

FR_CLASS(scene02_4, "it1", "ruchka_mc");

}  // namespace fr::level02
