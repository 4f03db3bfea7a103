// The room: the fireplace, the window between its curtains, the chest, the table with the
// candle and the stone tablet, the carpet and the exit door.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level05 {

class scene05_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene05_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "goto7", "goto8", "gotoWin", "cover_mc");

void scene05_1::setup() {
    // The two halves of the door key.
    combine(KeyBow, KeyBit, Key);
    hide({"cover_mc", "gotoWin"});
    arrows(6);
    arrow("goto7", Carpet);
    arrow("goto8", Door);
    exit();
}

}  // namespace fr::level05
