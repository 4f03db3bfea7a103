// The root behind the left pillar: once the sunlight falls on it, the pickaxe digs out the
// small statue buried there.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level15 {

class scene15_4 : public Scene {
public:
    void setup() override {
        hide({"light_mc", "h1", "it1", "it2", "h2"});
        auto sunlit = [this] { return child("light_mc").visible; };
        use("h1", Pickaxe, {.show = {in(Hall, "hole_mc"), "it1", "it2", "h2"}}, sunlit);
        take("h2", SmallStatue, {.hide = {"it1"}, .step = TakeStatue});
    }
};

FR_CLASS(scene15_4, "h1", "h2", "it1", "it2", "light_mc");

}  // namespace fr::level15
