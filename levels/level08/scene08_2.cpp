// The table with the candle: a cigar and a bat, taken in either order.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level08 {

class scene08_2 : public Scene {
public:
    void setup() override {
        take("h1", Cigar, {.hide = {"it1"}, .then = [this] { tookBoth(); }});
        take("h2", Bat, {.hide = {"it2"}, .then = [this] { tookBoth(); }});
    }

private:
    void tookBoth() {
        if (!child("it1").visible && !child("it2").visible) passAnswer(TakeCigarAndBat);
    }
};

FR_CLASS(scene08_2, "h1", "h2", "it1", "it2");

}  // namespace fr::level08
