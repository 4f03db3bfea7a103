// The ceiling grate: four screws to take out, then the grate opens on the wires that keep
// the cover beside the door shut.
#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "fr/Scene.h"
#include "names.h"
#include "scene04_7.h"

namespace fr::level04 {

namespace {
constexpr Numbered kScrews{"q", 1, 4};
constexpr Numbered kScrewHeads{"qq", 1, 4};  // where a screw is tapped
}  // namespace

class scene04_5 : public Scene {
public:
    void setup() override;

private:
    void unscrew(int k);
};

FR_CLASS(scene04_5, "q1", "q2", "q3", "q4", "qq1", "qq2", "qq3", "qq4", "h1", "h2", "it1", "it2");

void scene04_5::setup() {
    hide({"it1", "it2", "h1", "h2"});
    for (int k : kScrews) onTapOf(kScrewHeads[k], [this, k] { unscrew(k); });
    reveal("h1", "metal_knife", {.show = {"it1", "h2"}});
    use("h2", WireCutters, {.show = {"it2", in(Door, "loose_mc")}, .step = CutWires, .then = [this] { scene<scene04_7>(Door).canOpen = true; }});
}

// The screwdriver stays in hand until the last screw is out.
void scene04_5::unscrew(int k) {
    if (!holding(Screwdriver)) return;
    playSound("screwdriver");
    hide({kScrews[k], kScrewHeads[k]});
    for (int s : kScrews)
        if (child(kScrewHeads[s]).visible) return;
    show("h1");
    level().removeSelectedItem();
    passAnswer(TakeOutScrews);
}

}  // namespace fr::level04
