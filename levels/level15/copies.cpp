// What the mirror hall shows twice: the close-ups that have a corner of the hall in view show
// its changes too, the stick taken, the niche open, the sunlight on the root, the dug hole,
// the statue on the slab, the open gate.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level15 {

CopyTable copies() {
    return {
        {in(Pillar, "stick_mc"), in(Hall, "stick_mc")},
        {in(Root, "stick_mc"), in(Hall, "stick_mc")},
        {in(Root, "niche_mc"), in(Hall, "it1")},
        {in(Root, "mirror_mc"), in(Hall, "mirror_mc")},
        {in(Root, "statue_mc"), in(Hall, "it3")},
        {in(Pillar, "beam_mc"), in(Hall, "beam_mc")},
        {in(LeftColumn, "beam_mc"), in(Hall, "beam_mc")},
        {in(Pillar, "hole_mc"), in(Hall, "hole_mc")},
        {in(LeftColumn, "hole_mc"), in(Hall, "hole_mc")},
        {in(Pillar, "gate_mc"), in(Hall, "gate_mc")},
        {in(CaveTop, "gate_mc"), in(Hall, "gate_mc")},
        {in(Statues, "gate_mc"), in(Hall, "gate_mc")},
    };
}

}  // namespace fr::level15
