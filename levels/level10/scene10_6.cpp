// The drums, with a jar and a dustpan on them; the step is done with the second one taken.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level10 {

class scene10_6 : public Scene {
public:
    void setup() override {
        take("h1", Dustpan, {.hide = {"it1", in(Room, "item3_mc")}, .then = [this] { bothTaken(); }});
        take("h2", Jar, {.hide = {"it2", in(Room, "item2_mc")}, .then = [this] { bothTaken(); }});
    }

private:
    void bothTaken() {
        if (!child("it1").visible && !child("it2").visible) passAnswer(TakeFromDrums);
    }
};

FR_CLASS(scene10_6, "h1", "h2", "it1", "it2");

}  // namespace fr::level10
