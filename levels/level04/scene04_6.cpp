// The seat on the left: a drawing under the cushion, enlarged it shows the code.
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level04 {

class scene04_6 : public Scene {
public:
    void setup() override {
        hide({"h2", "it2", "big_mc"});
        reveal("h1", "find", {.show = {"it2", "h2"}, .hide = {"it1"}});
        CloseUp::openedBy(*this, "h2", "big_mc");
    }
};

FR_CLASS(scene04_6, "h1", "h2", "it1", "it2", "big_mc");

// The drawing enlarged: closing it means the code was read.
class scene04_6_item3_115 : public CloseUp {
protected:
    void closed() override { scene().passAnswer(ReadDrawing); }
};

FR_CLASS(scene04_6_item3_115, "close_bt");

}  // namespace fr::level04
