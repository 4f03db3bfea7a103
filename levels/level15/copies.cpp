// What the mirror hall shows twice: the close-ups that have a corner of the hall in view show
// its changes too, the stick taken, the niche open, the sunlight on the root, the dug hole,
// the statue on the slab, the open gate; and the hall, the pillar's own view and the top of
// the cave show the sum grid's tiles and plaques as the grid itself stands.
#include <string>

#include "fr/Copies.h"
#include "names.h"

namespace fr::level15 {

CopyTable copies() {
    CopyTable table{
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
    // The grid's ten tiles and nine sums' plaques, drawn small on the pillar as each of these
    // scenes sees it.
    for (SceneIndex seenFrom : {Hall, Pillar, CaveTop}) {
        for (int k = 1; k <= 10; ++k)
            table.rows.push_back({in(seenFrom, "tile" + std::to_string(k)), in(Pillar, "puzzle_mc/q" + std::to_string(k))});
        for (int k = 1; k <= 9; ++k)
            table.rows.push_back({in(seenFrom, "sum" + std::to_string(k)), in(Pillar, "puzzle_mc/sum" + std::to_string(k))});
    }
    return table;
}

}  // namespace fr::level15
