// The table with the candle: a cigar and a bat, taken in either order.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level08 {

class scene08_2 : public Scene {
public:
    void setup() override {
        takeAll({{"h1", Cigar, {"it1", in(Bar, "cigar_mc")}}, {"h2", Bat, {"it2", in(Bar, "bat_mc")}}}, TakeCigarAndBat);
    }
};

FR_CLASS(scene08_2, "h1", "h2", "it1", "it2");

}  // namespace fr::level08
