// What the fireplace room shows twice: the room shows what each close-up changed, and each
// close-up that has a corner of the room in view shows the room's changes there.
#include "fr/Copies.h"
#include "names.h"

namespace fr::level05 {

// Each row names the copy first and then the clip it follows. The first block carries what a
// close-up changed into the room; the second carries the room's state into the corners of it that
// other close-ups show. No row joins two close-ups directly, so a change travels through the room:
// taking the candle hides it2 at the Table, which the room's candle_mc follows, and WindowRight's
// candle_mc follows that one.
CopyTable copies() {
    // Keep the room's rows ahead of the rows that read from the room, or the latter would pass on
    // a state the room has not yet taken over. A close-up has no row here for the clips it feeds
    // itself: WindowRight lists neither poker_mc nor right_mc. The cover_mc has no row in the
    // first block because the carpet scene changes it in the room directly, and the Door view
    // follows it from there.
    return {
        {in(Room, "poker_mc"), in(WindowRight, "it1")},
        {in(Room, "right_mc"), in(WindowRight, "it2")},
        {in(Room, "piece_mc"), in(Fireplace, "it1")},
        {in(Room, "candle_mc"), in(Table, "it2")},
        {in(Room, "tablepiece_mc"), in(Table, "it3")},
        {in(Room, "table_mc"), in(Table, "it4")},
        {in(Room, "left_mc"), in(WindowLeft, "it2")},
        {in(Room, "light_mc"), in(WindowLeft, "it1")},
        {in(Room, "chest_mc"), in(Chest, "it2")},
        {in(Room, "inchest_mc"), in(Chest, "it1")},
        {in(Room, "paint_mc"), in(PaintingPlace, "it1")},
        {in(Room, "door_mc"), in(Door, "it1")},
        // The room's changes in the close-ups' view of it, once the room has them.
        {in(WindowRight, "candle_mc"), in(Room, "candle_mc")},
        {in(WindowRight, "tablepiece_mc"), in(Room, "tablepiece_mc")},
        {in(WindowRight, "table_mc"), in(Room, "table_mc")},
        {in(WindowRight, "left_mc"), in(Room, "left_mc")},
        {in(WindowRight, "light_mc"), in(Room, "light_mc")},
        {in(WindowRight, "chest_mc"), in(Room, "chest_mc")},
        {in(WindowRight, "inchest_mc"), in(Room, "inchest_mc")},
        {in(WindowRight, "door_mc"), in(Room, "door_mc")},
        {in(Fireplace, "tablepiece_mc"), in(Room, "tablepiece_mc")},
        {in(Fireplace, "left_mc"), in(Room, "left_mc")},
        {in(Fireplace, "light_mc"), in(Room, "light_mc")},
        {in(Fireplace, "chest_mc"), in(Room, "chest_mc")},
        {in(Fireplace, "inchest_mc"), in(Room, "inchest_mc")},
        {in(Table, "right_mc"), in(Room, "right_mc")},
        {in(Table, "door_mc"), in(Room, "door_mc")},
        {in(WindowLeft, "right_mc"), in(Room, "right_mc")},
        {in(WindowLeft, "poker_mc"), in(Room, "poker_mc")},
        {in(WindowLeft, "tablepiece_mc"), in(Room, "tablepiece_mc")},
        {in(WindowLeft, "paint_mc"), in(Room, "paint_mc")},
        {in(Chest, "right_mc"), in(Room, "right_mc")},
        {in(Chest, "poker_mc"), in(Room, "poker_mc")},
        {in(Chest, "left_mc"), in(Room, "left_mc")},
        {in(PaintingPlace, "tablepiece_mc"), in(Room, "tablepiece_mc")},
        {in(PaintingPlace, "left_mc"), in(Room, "left_mc")},
        {in(PaintingPlace, "light_mc"), in(Room, "light_mc")},
        {in(Carpet, "door_mc"), in(Room, "door_mc")},
        {in(Door, "tablepiece_mc"), in(Room, "tablepiece_mc")},
        {in(Door, "table_mc"), in(Room, "table_mc")},
        {in(Door, "cover_mc"), in(Room, "cover_mc")},
    };
}

}  // namespace fr::level05
