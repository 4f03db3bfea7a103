/*
 * Keeps a key behind three digit wheels: setup hides the open box and has activatePuzzle arm the
 * wheels, whose solved callback brings out the key. The matches do not wait for the wheels.
 */
#include "scene11_4.h"

#include "fr/Classes.h"
#include "names.h"

namespace fr::level11 {

FR_CLASS(scene11_4, "h0", "h1", "h2", "h3", "hh1", "it0", "it1", "it2", "q1", "q2", "q3", "q1/txt", "q2/txt", "q3/txt");

void scene11_4::setup() {
    hide({"it1", "it2", "hh1"});
    activatePuzzle();
    take("h0", Matches, {.hide = {"it0"}});
    take("hh1", BoxKey, {.hide = {"it1"}, .step = TakeKey});
}

void scene11_4::activatePuzzle() {
    show({"h1", "h2", "h3"});
    wheels.arm(*this, {"q1", "q2", "q3"},
               {.look = CyclicCounter::asText(), .right = {6, 3, 8}, .tapAreas = {"h1", "h2", "h3"}, .solved = [this] {
                    // Without their tap areas the wheels stay at 6 3 8.
                    hide({"h1", "h2", "h3"});
                    show({"it1", "it2", "hh1"});
                    playSound("open_chest");
                }});
}

}  // namespace fr::level11
