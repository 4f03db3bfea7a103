// The wall map: its missing strip carries the telegraph's signal.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level09 {

class scene09_4 : public Scene {
public:
    void setup() override {
        hide("it1");
        use("h1", MapPiece, {.show = {"it1"}, .step = FitPiece});
    }
};

FR_CLASS(scene09_4, "h1", "it1");

}  // namespace fr::level09
