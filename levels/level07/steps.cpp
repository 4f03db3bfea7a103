// The storeroom's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level07 {

// Ten lines in each language, in the order of enum Step: HoistBox is 4, so its text is the fifth
// line. Moving a step in the enum means moving its line in both lists.
StepTexts stepTexts() {
    // Some lines cover several actions: the first is done only when both nails and small key are
    // taken, and the eighth only at the last of three combinations, the one with the hammer.
    return StepTexts(StepCount,
    {
        "从油桶上拿走钉子和小钥匙。",
        "拿走梯子下面的撬棍。",
        "从左边的箱子里拿走锤子。",
        "从柜子里的箱子中拿走绳子。",
        "选中绳子，点击右边地上的坑，把里面的木箱吊上来。",
        "查看吊起的木箱，用撬棍把它撬开，得到一块木板。",
        "用小钥匙打开里面的黑盒子，拿走天窗钥匙和木条。",
        "把木条和木板组合起来，再依次和钉子、锤子组合。",
        "用钉好的木料修好断掉的梯子。",
        "爬上梯子，用天窗钥匙打开天花板上的天窗。",
    },
    {
        "Take the nails and the small key from the oil drum.",
        "Take the crowbar at the foot of the ladder.",
        "Take the hammer from the box on the left.",
        "Take the rope from the box in the cupboard.",
        "Select the rope and tap the pit in the floor on the right to hoist the wooden box out.",
        "Look at the hoisted box and prise it open with the crowbar: you get a wooden board.",
        "Open the black box inside with the small key; take the hatch key and the wooden strip.",
        "Combine the strip and the board, then the nails, then the hammer.",
        "Repair the broken ladder with the nailed wood.",
        "Climb the ladder and open the hatch in the ceiling with the hatch key.",
    });
}

}  // namespace fr::level07
