// The fireplace room's walkthrough, one line per step.
#include "fr/TipsBoard.h"

// The index counts from zero: 4 here for the level registered as 5. The seven lines of both lists
// follow the Step enum in names.h, so TakeCandle (0) goes with the first and OpenDoor (6) with the
// last. The fifth line repeats the button sequence armed in scene05_4.
static const fr::TipsBoard::Steps steps(4,
    {
        "从桌上拿走蜡烛。",
        "查看窗户右侧，找到并拿走拨火棍。",
        "在壁炉里用拨火棍把石板碎片从火中夹出来。",
        "把蜡烛伸进壁炉的火里点燃，再到窗户左侧用点燃的蜡烛照一照，看出按键的顺序。",
        "把碎片装回桌上的石板，依次按 1、1、4、2、4、3、2，拿走半把钥匙。",
        "掀开地毯一角打开保险箱，先按红色按钮，再依次点击闪烁的格子，拿走另一半钥匙。",
        "把两半钥匙组合起来，用钥匙打开门。",
    },
    {
        "Take the candle from the table.",
        "Search the right side of the window and take the poker.",
        "At the fireplace, fish the tablet piece out of the fire with the poker.",
        "Light the candle in the fire, then hold it up at the left side of the window to see the button order.",
        "Put the piece back into the tablet, press 1, 1, 4, 2, 4, 3, 2 and take the key half.",
        "Lift the carpet's corner, open the safe, tap the red button, then each blinking cell; take the other key half.",
        "Join the two key halves and open the door with the key.",
    });
