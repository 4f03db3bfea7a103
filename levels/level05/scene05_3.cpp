// The fireplace: the poker fishes the tablet's piece out of the embers; the fire lights the candle.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level05 {

class scene05_3 : public Scene {
public:
    void setup() override {
        trade("h1", Poker, TabletPiece, {.hide = {"it1"}, .step = TakePiece});
        trade("h2", Candle, LitCandle);
    }
};

FR_CLASS(scene05_3, "h1", "h2", "it1");

}  // namespace fr::level05
