// The room: the elephant row, the shelf, the box, the nine-tile picture, the hats by the
// door and the exit door.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"
#include "scene06_5.h"

namespace fr::level06 {

class scene06_1 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene06_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "gotoWin", "slon2_mc", "tiles_mc",
         "centre_mc");

void scene06_1::setup() {
    hide({"slon2_mc", "tiles_mc", "centre_mc", "gotoWin"});
    arrow("goto1", Row);
    arrow("goto2", Shelf);
    arrow("goto3", Box);
    // The hats are back on the eagle whenever the player walks up to them.
    arrow("goto4", Hats, [this] { scene<scene06_5>(Hats).resetScene(); });
    arrow("goto5", Picture);
    arrow("goto6", Door);
    exit();
}

}  // namespace fr::level06
