// What the stone columns show twice: the ruin's small carved stones turn and light with their
// close-up's, and the steps' square is dirty and finished as its close-up has it.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level14 {

CopyTable copies() {
    return {
        {in(Ruin, "c1_mc"), in(Carvings, "q1")},
        {in(Ruin, "c2_mc"), in(Carvings, "q2")},
        {in(Ruin, "c3_mc"), in(Carvings, "q3")},
        {in(Ruin, "c4_mc"), in(Carvings, "q4")},
        {in(Ruin, "it1"), in(Carvings, "lit_mc")},
        {in(Ruin, "dirt_mc"), in(Steps, "it1")},
        {in(Ruin, "it6"), in(Steps, "ok_mc")},
    };
}

}  // namespace fr::level14
