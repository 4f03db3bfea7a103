// The dark bar's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level08 {

// Lines are matched to steps by position: the fourth in each list belongs to SetLantern, the
// fourth name in Step. A step added or moved must change in the enum and both languages together,
// and the bulb order quoted here must agree with the successor chain in the puzzle.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "拿走出口门边的提灯。",
        "从点着蜡烛的桌上拿走雪茄和球棒。",
        "用球棒砸碎最近那张桌上的罐子，拿走开关零件。",
        "用雪茄点亮提灯，把它放到右边的黑暗处。",
        "用开关零件修好墙上坏掉的开关。",
        "按 3、4、2、1、5、6 的顺序点亮吧台上方的灯泡。",
        "不断给三个酒瓶加酒，让它们同时停在各自的刻度上，拿走钥匙，打开门。",
    },
    {
        "Take the lantern beside the exit door.",
        "Take the cigar and the bat from the table with the candle.",
        "Smash the pots on the nearest table with the bat and take the switch part.",
        "Light the lantern with the cigar and set it down in the dark on the right.",
        "Repair the broken wall switch with the switch part.",
        "Light the bulbs above the bar in the order 3, 4, 2, 1, 5, 6.",
        "Keep filling the three bottles until all three stand at their marks at once; take the key and open the door.",
    });
}

}  // namespace fr::level08
