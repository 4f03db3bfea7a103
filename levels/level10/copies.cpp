// What the bamboo room shows twice: the room shows what each close-up changed, the chest's front
// picture as its tiles lie in the room and on the chest's close-up, and the dustpan hung on the door.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level10 {

CopyTable copies() {
    return {
        {in(Room, "item1_mc"), in(Carpet, "it1")},
        {in(Room, "item3_mc"), in(Drums, "it1")},
        {in(Room, "item2_mc"), in(Drums, "it2")},
        {in(Room, "rope_mc"), in(WhiteJar, "it1")},
        {in(Room, "box_mc"), in(LeftBox, "it2")},
        {in(Room, "item4_mc"), in(LeftBox, "it1")},
        {in(Room, "item5_mc"), in(Chest, "it1")},
        {in(Room, "dustpan_mc"), in(BambooDoor, "it2")},
        {in(Room, "tile1"), in(Chest, "puzzle_mc/q1")},
        {in(Room, "tile2"), in(Chest, "puzzle_mc/q2")},
        {in(Room, "tile3"), in(Chest, "puzzle_mc/q3")},
        {in(Room, "tile4"), in(Chest, "puzzle_mc/q4")},
        {in(Room, "tile5"), in(Chest, "puzzle_mc/q5")},
        {in(Room, "tile6"), in(Chest, "puzzle_mc/q6")},
        {in(Room, "tile7"), in(Chest, "puzzle_mc/q7")},
        {in(Room, "tile8"), in(Chest, "puzzle_mc/q8")},
        {in(Room, "tile9"), in(Chest, "puzzle_mc/q9")},
        {in(Chest, "tile1"), in(Chest, "puzzle_mc/q1")},
        {in(Chest, "tile2"), in(Chest, "puzzle_mc/q2")},
        {in(Chest, "tile3"), in(Chest, "puzzle_mc/q3")},
        {in(Chest, "tile4"), in(Chest, "puzzle_mc/q4")},
        {in(Chest, "tile5"), in(Chest, "puzzle_mc/q5")},
        {in(Chest, "tile6"), in(Chest, "puzzle_mc/q6")},
        {in(Chest, "tile7"), in(Chest, "puzzle_mc/q7")},
        {in(Chest, "tile8"), in(Chest, "puzzle_mc/q8")},
        {in(Chest, "tile9"), in(Chest, "puzzle_mc/q9")},
    };
}

}  // namespace fr::level10
