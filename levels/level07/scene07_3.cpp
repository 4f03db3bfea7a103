// The hoisted wooden box: prised open with the crowbar, its front board comes away and shows
// the black box, which the small key opens on the hatch key and the wooden strip.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level07 {

class scene07_3 : public Scene {
public:
    void setup() override;

private:
    // The box as the room and the drum's close-up show it: hanging shut, prised, its black box open.
    void boxShows(int frame) {
        for (int s : {Room, Drum}) level().returnScene(s).clip("yashik_mc").gotoAndStop(frame);
    }
};

FR_CLASS(scene07_3, "h1", "h2", "h3", "it1", "it2", "it3", "it4");

void scene07_3::setup() {
    hide({"it1", "it2", "it3", "it4", "h2", "h3"});
    // The crowbar is used up before the board comes away, so a full inventory has room for it.
    use("h1", Crowbar, {.show = {"it3", "h3"}, .then = [this] {
                            boxShows(2);
                            level().addItem(Board);
                            passAnswer(PriseBox);
                        }});
    // The room's box shows the black box opened too, and what is still in it.
    use("h3", SmallKey,
        {.show = {"it2", "it1", "it4", "h2", in(Room, "boxkey_mc"), in(Room, "boxstrip_mc")}, .then = [this] {
             boxShows(3);
             playSound("ok");
         }});
    take("h2", HatchKey, {.hide = {"it1", in(Room, "boxkey_mc")}, .step = TakeHatchKey});
    take("it4", Strip, {.hide = {in(Room, "boxstrip_mc")}});
}

}  // namespace fr::level07
