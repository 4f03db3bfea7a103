// The mop in its bucket.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level02 {

class scene02_2 : public Scene {
public:
    void setup() override { take("it1", Mop, {.hide = {"shvabra_mc"}, .step = TakeMop}); }
};

FR_CLASS(scene02_2, "it1", "shvabra_mc");

}  // namespace fr::level02
