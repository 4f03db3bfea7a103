// The carpet, a jar beside it and a drawing on it that the chest's picture must match.
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level10 {

class scene10_2 : public Scene {
public:
    void setup() override {
        hide("uu_mc");
        take("h1", Jar, {.hide = {"it1"}, .step = TakeCarpetJar});
        onTapOf("h2", [this] {
            show("uu_mc");
            playSound("click");
            passAnswer(ReadDrawing);
        });
    }
};

FR_CLASS(scene10_2, "h1", "h2", "it1", "uu_mc");

// The drawing close up: the whole picture.
class s10uveliceniye_282 : public CloseUp {};

FR_CLASS(s10uveliceniye_282, "close_bt");

}  // namespace fr::level10
