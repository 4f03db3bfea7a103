// What the fan room shows twice: the mop and the spear taken, the desk's drawer open and the open
// door, each as its close-up has it. The fan stops in the room as the door opens and the room's safe
// has a state of its own (found, then opened), so the scenes set those two.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level02 {

CopyTable copies() {
    return {
        {in(Room, "shvabra_mc"), in(Bucket, "shvabra_mc")},
        {in(Room, "palka_mc"), in(Statue, "palka_mc")},
        {in(Room, "box_mc"), in(Desk, "it2")},
        {in(Room, "door_mc"), in(Door, "it2")},
    };
}

}  // namespace fr::level02
