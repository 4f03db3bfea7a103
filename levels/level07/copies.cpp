// What the storeroom shows twice: the room's small things its close-ups hold, and the hoisted
// box and the mended ladder beside the oil drum.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level07 {

CopyTable copies() {
    return {
        {in(Room, "nails_mc"), in(Drum, "it1")},
        {in(Room, "key_mc"), in(Drum, "it2")},
        {in(Room, "hammer_mc"), in(LeftBox, "it1")},
        {in(Room, "rope_mc"), in(Closet, "it2")},
        {in(Room, "boxkey_mc"), in(Box, "it1")},
        {in(Room, "boxstrip_mc"), in(Box, "it4")},
        {in(Drum, "yashik_mc"), in(Room, "yashik_mc")},
        {in(Drum, "rungs_mc"), in(Room, "door_mc")},
    };
}

}  // namespace fr::level07
