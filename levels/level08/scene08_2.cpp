// The table with the candle: a cigar and a bat, taken in either order. The candle stays put:
// held to it, the lantern stays dark, and the player hears why.
#include "fr/Classes.h"
#include "fr/Runtime.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level08 {

class scene08_2 : public Scene {
public:
    void setup() override {
        takeAll({{"h1", Cigar, {"it1"}}, {"h2", Bat, {"it2"}}}, TakeCigarAndBat);
        onTapOf("h3", [this] {
            if (!holding(Lantern)) return;
            speak({tr("烛火伸不进灯罩，点不着灯芯。得找个细长、带着火星的东西。",
                      "The candle's flame can't reach in past the glass. Something slim and glowing could.")});
            Runtime::get().stage().delayedCall(4, [this] { level().showTutorial(false, {}); }, life());
        });
    }
};

FR_CLASS(scene08_2, "h1", "h2", "h3", "it1", "it2");

}  // namespace fr::level08
