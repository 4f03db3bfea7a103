// What the statue cave shows twice: the cave shows what each close-up changed, the statue's eyes
// as their close-up turns them, the lock lit once the coins form their X; the tree's corner of the
// cave shows the eyes and the opened front too.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level13 {

CopyTable copies() {
    return {
        {in(Cave, "shovel_mc"), in(Armour, "it1")},
        {in(Cave, "axe_mc"), in(Corner, "it1")},
        {in(Cave, "hole_mc"), in(Vine, "it2")},
        {in(Cave, "eyes_mc"), in(Statue, "puzzle_mc")},
        {in(Cave, "eyes_mc/eye1"), in(Statue, "puzzle_mc/q1")},
        {in(Cave, "eyes_mc/eye2"), in(Statue, "puzzle_mc/q2")},
        {in(Cave, "eyes_mc/eye3"), in(Statue, "puzzle_mc/q3")},
        {in(Cave, "rot_mc"), in(Statue, "it3")},
        {in(Cave, "light_mc"), in(Tree, "it1")},
        {in(Cave, "block_mc"), in(Tree, "it2")},
        {in(Cave, "door_mc/doorlock_mc"), in(Tree, "lock_mc")},
        {in(Tree, "eyes_mc"), in(Cave, "eyes_mc")},
        {in(Tree, "eyes_mc/eye1"), in(Statue, "puzzle_mc/q1")},
        {in(Tree, "eyes_mc/eye2"), in(Statue, "puzzle_mc/q2")},
        {in(Tree, "eyes_mc/eye3"), in(Statue, "puzzle_mc/q3")},
        {in(Tree, "rot_mc"), in(Cave, "rot_mc")},
    };
}

}  // namespace fr::level13
