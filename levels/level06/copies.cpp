// What the elephant room shows twice: the shelf's statue, the hats, the box and its key, the
// picture's tile and the door, each as its close-up has it.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level06 {

CopyTable copies() {
    return {
        {in(Room, "slon_mc"), in(Shelf, "it1")},
        {in(Room, "paint_mc"), in(Row, "it1")},
        {in(Room, "slapa_mc"), in(Hats, "down_mc")},
        {in(Room, "slapa_mc/small_mc"), in(Hats, "it2")},
        {in(Room, "slapa_mc/glow_mc"), in(Hats, "glow_mc")},
        {in(Room, "tile_mc"), in(Box, "it3")},
        {in(Room, "chest_mc"), in(Box, "it2")},
        {in(Room, "key_mc"), in(Box, "it1")},
        {in(Room, "door_mc"), in(Door, "it1")},
    };
}

}  // namespace fr::level06
