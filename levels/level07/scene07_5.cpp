// The oil drum, with a tin of nails and a small key on its lid. Its walkthrough step is
// done once both are taken, in either order.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level07 {

class scene07_5 : public Scene {
public:
    void setup() override { takeAll({{"h1", Nails, {"it1"}}, {"h2", SmallKey, {"it2"}}}, TakeDrumThings); }
};

FR_CLASS(scene07_5, "h1", "h2", "it1", "it2");

}  // namespace fr::level07
