// The bar: three bottles that drain on their own, each at its own pace; held at their
// marks at the same moment, they open the compartment with the door key.
#include <array>

#include "fr/Classes.h"
#include "fr/Scene.h"
#include "fr/Runtime.h"
#include "names.h"

namespace fr::level08 {

class scene08_6 : public Scene {
public:
    void setup() override;

private:
    struct Bottle {
        const char* drink;  // the drink's clip
        const char* tap;    // the hotspot that tops it up
        int period;         // frames between two drains
        double hplus;       // how far the drink sinks a step
        int target;         // the mark
        int ww = 10;        // full
        int t = 0;          // frames since the last drain or tap
        double hh = 0;      // where the art puts the full drink
    };
    void update();
    void fill(size_t k);
    void draw(size_t k);

    std::array<Bottle, 3> bottles{{{"q1", "h1", 20, 24, 7}, {"q2", "h2", 110, 24, 5}, {"q3", "h3", 40, 27, 4}}};
    int tick = 0;
};

FR_CLASS(scene08_6, "q1", "q2", "q3", "h1", "h2", "h3", "hK", "it1", "it2");

void scene08_6::setup() {
    hide({"it1", "it2", "hK"});
    for (size_t k = 0; k < bottles.size(); ++k) {
        bottles[k].hh = child(bottles[k].drink).y;
        draw(k);
        onTapOf(bottles[k].tap, [this, k] { fill(k); });
    }
    take("hK", Key, {.hide = {"it1"}});
    // The bottles drain from the moment the level is built, shown or not, until they are held.
    tick = Runtime::get().stage().onEnterFrame([this] { update(); }, life());
}

// Each frame drains first and tests afterwards; a tap tests nothing of its own.
void scene08_6::update() {
    for (size_t k = 0; k < bottles.size(); ++k) {
        Bottle& b = bottles[k];
        if (++b.t < b.period) continue;
        b.t = 0;
        if (b.ww > 0) --b.ww;
        draw(k);
    }
    for (const Bottle& b : bottles)
        if (b.ww != b.target) return;
    playSound("ok");
    Runtime::get().stage().clearEnterFrame(tick);
    hide({"h1", "h2", "h3"});
    show({"it1", "it2", "hK"});
}

void scene08_6::fill(size_t k) {
    playSound("click_puzzle_btn");
    Bottle& b = bottles[k];
    b.t = 0;
    if (b.ww < 10) ++b.ww;
    draw(k);
}

void scene08_6::draw(size_t k) {
    const Bottle& b = bottles[k];
    // The drink's frame is how full it is, so the room's small bottles follow it.
    Clip& drink = clip(b.drink);
    drink.y = b.hh + (10 - b.ww) * b.hplus;
    drink.gotoAndStop(b.ww + 1);
}

}  // namespace fr::level08
