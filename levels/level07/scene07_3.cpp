// The hoisted wooden box: prised open with the crowbar, its front board comes away and shows
// the black box, which the small key opens on the hatch key and the wooden strip.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level07 {

class scene07_3 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene07_3, "h1", "h2", "h3", "it1", "it2", "it3", "it4");

void scene07_3::setup() {
    hide({"it1", "it2", "it3", "it4", "h2", "h3"});
    // The room shows the box as it is here: hanging shut, prised, its black box open.
    trade("h1", Crowbar, Board, {.show = {"it3", "h3"}, .frames = {{in(Room, "yashik_mc"), "prised"}}, .step = PriseBox});
    use("h3", SmallKey,
        {.show = {"it2", "it1", "it4", "h2"}, .frames = {{in(Room, "yashik_mc"), "open"}}, .then = [this] { playSound("ok"); }});
    takeAll({{"h2", HatchKey, {"it1"}}, {"it4", Strip, {}}}, TakeHatchKey);
}

}  // namespace fr::level07
