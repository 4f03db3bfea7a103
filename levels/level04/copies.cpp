// What the cabin shows twice: each close-up's lock, box and grate in small in the cabin, and the
// door as its close-up has it.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level04 {

CopyTable copies() {
    return {
        {in(Cabin, "paper_mc"), in(LeftSeat, "it1")},
        {in(Cabin, "drawing_mc"), in(LeftSeat, "it2")},
        {in(Cabin, "left_mc"), in(Panel, "it2")},
        {in(Cabin, "chute_mc"), in(Panel, "it1")},
        {in(Cabin, "cutters_mc"), in(RightSeat, "it1")},
        {in(Cabin, "right_mc"), in(Bin, "it2")},
        {in(Cabin, "screwdriver_mc"), in(Bin, "it1")},
        {in(Cabin, "screw1"), in(Grate, "q1")},
        {in(Cabin, "screw2"), in(Grate, "q2")},
        {in(Cabin, "screw3"), in(Grate, "q3")},
        {in(Cabin, "screw4"), in(Grate, "q4")},
        {in(Cabin, "grate_mc"), in(Grate, "it1")},
        {in(Cabin, "wires_mc"), in(Grate, "it2")},
        {in(Cabin, "loose_mc"), in(Door, "loose_mc")},
        {in(Cabin, "kran_mc"), in(Door, "it2")},
        {in(Cabin, "door_mc"), in(Door, "door_mc")},
    };
}

}  // namespace fr::level04
