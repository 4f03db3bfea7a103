// The camp table, with a blank-looking paper on it.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level11 {

class scene11_5 : public Scene {
public:
    void setup() override {
        take("h1", Paper, {.hide = {"it1"}, .step = TakePaper});
    }
};

FR_CLASS(scene11_5, "h1", "it1");

}  // namespace fr::level11
