// The drums, with a jar and a dustpan on them; the step is done with the second one taken.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level10 {

class scene10_6 : public Scene {
public:
    void setup() override {
        takeAll({{"h1", Dustpan, {"it1"}}, {"h2", Jar, {"it2"}}}, TakeFromDrums);
    }
};

FR_CLASS(scene10_6, "h1", "h2", "it1", "it2");

}  // namespace fr::level10
