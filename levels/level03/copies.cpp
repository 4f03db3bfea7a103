// What the pulley room shows twice: the knife, the opened box, the hung tackle, the green light
// and the pressed button, each as its close-up has it.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level03 {

CopyTable copies() {
    return {
        {in(Room, "knife_mc"), in(Crate, "it1")},
        {in(Room, "ok_mc"), in(Crate, "pressed_mc")},
        {in(Room, "box_mc"), in(LeftBox, "it2")},
        {in(Room, "kruk_mc"), in(Pulley, "it1")},
        {in(Room, "green_mc"), in(LeverSocket, "it1")},
    };
}

}  // namespace fr::level03
