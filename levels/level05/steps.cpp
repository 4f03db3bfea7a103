// The fireplace room's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level05 {

// Both lists, Chinese and English, follow the order of enum Step: ReadOrder is 3, so its text is
// the fourth line of each. A step added before StepCount needs a line at the same place in both.
StepTexts stepTexts() {
    // The fifth line repeats the button order that scene05_4 holds as 1, 1, 4, 2, 4, 3, 2; change
    // them together.
    return StepTexts(StepCount,
    {
        "从桌上拿走蜡烛。",
        "拉开窗户右侧的窗帘，拿走后面的拨火棍。",
        "用拨火棍把石板碎片从壁炉的火里拨出来。",
        "把蜡烛伸进壁炉的火里点燃，再拉开窗户左侧的窗帘，用点燃的蜡烛照一照，看出按键的顺序。",
        "把碎片装回桌上的石板，依次按下点数为 1、1、4、2、4、3、2 的按键，拿走半把钥匙。",
        "掀开地毯一角，打开保险箱，先按圆形的红色按钮，再依次点击闪烁的格子，拿走另一半钥匙。",
        "把两半钥匙组合起来，用钥匙打开门。",
    },
    {
        "Take the candle from the table.",
        "Pull aside the curtain on the right of the window and take the poker behind it.",
        "Rake the tablet piece out of the fire in the fireplace with the poker.",
        "Light the candle in the fire, then pull aside the curtain on the left of the window and hold the lit candle up there to see the button order.",
        "Put the piece back into the tablet on the table, press the buttons with 1, 1, 4, 2, 4, 3 and 2 dots in turn and take the key half.",
        "Lift the carpet's corner, open the safe, tap the round red button, then each cell as it blinks; take the other key half.",
        "Combine the two key halves and open the door with the key.",
    });
}

}  // namespace fr::level05
