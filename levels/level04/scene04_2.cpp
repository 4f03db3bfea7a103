// The control panel: six sliders on a scale of 0 to 7 and the check button; the right code
// opens the compartment with the parachute.
#include <string>
#include <vector>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CyclicCounter.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level04 {

class scene04_2 : public Scene {
public:
    void setup() override;

private:
    void check();
    std::vector<double> stops() const;

    CyclicCounter sliders;
};

namespace {

const std::vector<std::string> kSliders{"q1", "q2", "q3", "q4", "q5", "q6"};

// 163514: stop k is marked with the digit k - 1.
const std::vector<int> kCode{2, 7, 4, 6, 2, 5};

double placedHeight(const Symbol& art, const std::string& name) {
    int i = art.childIndex(name);
    if (i < 0) throw ArtError(art.file + ": the panel has no slider \"" + name + "\"");
    return art.children[size_t(i)].placement.ty;
}

}  // namespace

FR_CLASS(scene04_2, "q1", "q2", "q3", "q4", "q5", "q6", "qok", "it1", "it2", "h1");
// The slider stops run from where q1 is placed down to where q5 is.
FR_ART_RULE(scene04_2, [](const Symbol& art) {
    std::vector<ArtFault> faults;
    if (art.childIndex("q1") >= 0 && art.childIndex("q5") >= 0 && placedHeight(art, "q5") <= placedHeight(art, "q1"))
        faults.push_back({art.file, art.children[size_t(art.childIndex("q5"))].line,
                          "slider q5 marks the bottom stop and must lie below q1, the top one"});
    return faults;
});

// Stop 1 at the top, stop 8 at the bottom, stop k between them k/8 of the way down.
std::vector<double> scene04_2::stops() const {
    double top = placedHeight(*art(), "q1"), bottom = placedHeight(*art(), "q5");
    std::vector<double> heights{top};
    for (int k = 2; k <= 7; ++k) heights.push_back(top + (bottom - top) * k / 8.0);
    heights.push_back(bottom);
    return heights;
}

void scene04_2::setup() {
    hide({"it1", "it2", "h1"});
    sliders.arm(*this, kSliders, {.first = 1, .last = 8, .look = CyclicCounter::asHeight(stops(), 1), .right = kCode});
    makeButton(clip("qok"), [this] { check(); });
    take("h1", Parachute, {.hide = {"it1"}, .step = TakeParachute});
}

void scene04_2::check() {
    if (!sliders.isRight()) return playSound("click_btn_01");
    level().playSound("ok");
    for (const std::string& slider : kSliders) hide(slider);
    hide("qok");
    show({"it1", "it2", "h1"});
}

}  // namespace fr::level04
