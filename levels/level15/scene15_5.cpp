// The column on the right with its three statues, and the box in the floor that opens while
// all three are lit at once.
#include <array>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"
#include "scene15_5_bt1_421.h"

namespace fr::level15 {

class scene15_5 : public Scene {
public:
    void setup() override;

private:
    void light(scene15_5_bt1_421& statue);
    scene15_5_bt1_421& statue(int k) const { return get<scene15_5_bt1_421>("q" + std::to_string(k)); }
};

FR_CLASS(scene15_5, "q1", "q2", "q3", "h1", "it1", "it2");

void scene15_5::setup() {
    hide({"h1", "it1", "it2"});
    for (int k = 1; k <= 3; ++k) {
        auto& s = statue(k);
        makeButton(s, [this, &s] { light(s); });
    }
    take("h1", Pick, {.hide = {"it1"}, .step = TakePick});
}

void scene15_5::light(scene15_5_bt1_421& lit) {
    playSound("click_puzzle_btn");
    lit.ok = true;
    lit.play();
    for (int k = 1; k <= 3; ++k)
        if (!statue(k).ok) return;
    playSound("ok");
    for (int k = 1; k <= 3; ++k) {
        statue(k).gotoAndPlay("lit");
        statue(k).lockTaps();
    }
    playSound("open_chest");
    show({"it1", "it2", "h1", in(Hall, "box_mc")});
}

}  // namespace fr::level15
