// What the dark bar shows twice: the room shows what each close-up changed, the bulbs powered
// and lit on their string and the bottles draining on the counter as their close-ups have them;
// the bulbs' close-up lies in the room's darkness until the bulbs lift it.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level08 {

CopyTable copies() {
    return {
        {in(Bar, "cigar_mc"), in(CandleTable, "it1")},
        {in(Bar, "bat_mc"), in(CandleTable, "it2")},
        {in(Bar, "razbito_mc"), in(PotTable, "it1")},
        {in(Bar, "switch_mc"), in(Switch, "it1")},
        {in(Bar, "bulbrow_mc"), in(Bulbs, "it1")},
        {in(Bar, "bulb1"), in(Bulbs, "puzzle_mc/q1")},
        {in(Bar, "bulb2"), in(Bulbs, "puzzle_mc/q2")},
        {in(Bar, "bulb3"), in(Bulbs, "puzzle_mc/q3")},
        {in(Bar, "bulb4"), in(Bulbs, "puzzle_mc/q4")},
        {in(Bar, "bulb5"), in(Bulbs, "puzzle_mc/q5")},
        {in(Bar, "bulb6"), in(Bulbs, "puzzle_mc/q6")},
        {in(Bulbs, "dark_mc"), in(Bar, "dark_mc")},
        {in(Bar, "drink1"), in(Bottles, "q1")},
        {in(Bar, "drink2"), in(Bottles, "q2")},
        {in(Bar, "drink3"), in(Bottles, "q3")},
        {in(Bar, "compartment_mc"), in(Bottles, "it2")},
        {in(Bar, "doorlamp_mc"), in(Door, "it2")},
        {in(Bar, "door_mc"), in(Door, "it1")},
    };
}

}  // namespace fr::level08
