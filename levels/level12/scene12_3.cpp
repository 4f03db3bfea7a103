// The second skull, with the knife.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level12 {

class scene12_3 : public Scene {
public:
    void setup() override { take("h1", Knife, {.hide = {"it1"}, .step = TakeKnife}); }
};

FR_CLASS(scene12_3, "h1", "it1");

}  // namespace fr::level12
