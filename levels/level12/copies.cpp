// What the skulls' place shows twice: the place shows what each close-up changed, the lamp over
// the pit and the coin in it, the lock set in the stone door and glowing once solved.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level12 {

CopyTable copies() {
    return {
        {in(Place, "lamp_mc"), in(FirstSkull, "it1")},
        {in(Place, "knife_mc"), in(SecondSkull, "it1")},
        {in(Place, "cell_mc"), in(Tree, "it1")},
        {in(Place, "stick_mc"), in(MiddleStone, "it1")},
        {in(Place, "stone_mc"), in(BigStone, "it3")},
        {in(Place, "pitlamp_mc"), in(BigStone, "it2")},
        {in(Place, "pitcoin_mc"), in(BigStone, "it1")},
        {in(Place, "prohod_mc"), in(StoneDoor, "it1")},
        {in(Place, "it1"), in(StoneDoor, "it2")},
        {in(Place, "lockglow_mc"), in(StoneDoor, "solved_mc")},
        {in(Place, "win_mc"), in(StoneDoor, "win_mc")},
    };
}

}  // namespace fr::level12
