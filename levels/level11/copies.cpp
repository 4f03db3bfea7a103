// What the camp shows twice: the camp shows what each close-up changed, the wheels' digits among
// them, and each close-up that has a corner of the camp in view shows the camp's changes there.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level11 {

CopyTable copies() {
    return {
        {in(Camp, "fuse_mc"), in(Tent, "it2")},
        {in(Camp, "blanket_mc"), in(Tent, "it3")},
        {in(Camp, "plunger_mc"), in(Tent, "it1")},
        {in(Camp, "chest_mc"), in(LeftBox, "it2")},
        {in(Camp, "dynamite_mc"), in(LeftBox, "it1")},
        {in(Camp, "matches_mc"), in(WheelBox, "it0")},
        {in(Camp, "wbox_mc"), in(WheelBox, "it2")},
        {in(Camp, "w1"), in(WheelBox, "q1/txt")},
        {in(Camp, "w2"), in(WheelBox, "q2/txt")},
        {in(Camp, "w3"), in(WheelBox, "q3/txt")},
        {in(Camp, "paper_mc"), in(Table, "it1")},
        {in(Camp, "light_mc"), in(FirePile, "it1")},
        {in(Camp, "switch_mc"), in(CaveFoot, "it3")},
        {in(Camp, "bomb_mc"), in(CaveFoot, "it2")},
        {in(Camp, "door_mc"), in(CaveFoot, "it1")},
        // The camp's changes in the close-ups' view of it, once the camp has them.
        {in(Tent, "wbox_mc"), in(Camp, "wbox_mc")},
        {in(Tent, "chest_mc"), in(Camp, "chest_mc")},
        {in(Tent, "dynamite_mc"), in(Camp, "dynamite_mc")},
        {in(Tent, "w1"), in(Camp, "w1")},
        {in(Tent, "w2"), in(Camp, "w2")},
        {in(Tent, "w3"), in(Camp, "w3")},
        {in(LeftBox, "fuse_mc"), in(Camp, "fuse_mc")},
        {in(LeftBox, "wbox_mc"), in(Camp, "wbox_mc")},
        {in(LeftBox, "w1"), in(Camp, "w1")},
        {in(LeftBox, "w2"), in(Camp, "w2")},
        {in(LeftBox, "w3"), in(Camp, "w3")},
        {in(LeftBox, "blanket_mc"), in(Camp, "blanket_mc")},
        {in(LeftBox, "plunger_mc"), in(Camp, "plunger_mc")},
        {in(WheelBox, "fuse_mc"), in(Camp, "fuse_mc")},
        {in(WheelBox, "chest_mc"), in(Camp, "chest_mc")},
        {in(WheelBox, "light_mc"), in(Camp, "light_mc")},
        {in(WheelBox, "blanket_mc"), in(Camp, "blanket_mc")},
        {in(WheelBox, "plunger_mc"), in(Camp, "plunger_mc")},
        {in(Table, "light_mc"), in(Camp, "light_mc")},
        {in(Table, "switch_mc"), in(Camp, "switch_mc")},
        {in(Table, "door_mc"), in(Camp, "door_mc")},
        {in(FirePile, "matches_mc"), in(Camp, "matches_mc")},
        {in(FirePile, "wbox_mc"), in(Camp, "wbox_mc")},
        {in(FirePile, "w3"), in(Camp, "w3")},
        {in(CaveFoot, "paper_mc"), in(Camp, "paper_mc")},
    };
}

}  // namespace fr::level11
