// The study's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level01 {

// Both lists hold nine lines in the same order, Chinese first and then English, as in tr(). A step
// added or moved has to change in both. The code 1 2 5 stands in the fourth and fifth lines of
// each list and has to agree with the .right value in scene01_7::setup.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "查看那盏落地灯，拿走灯泡和灯座。",
        "在物品栏里先点灯泡，再点灯座，把它们组合成一个完整的灯泡。",
        "来到书桌上的台灯前，选中组合好的灯泡，点击台灯把它装上。",
        "台灯亮了，灯下显示出密码 1 2 5，记住它。",
        "来到书架前点击书本，把三本书上的数字依次调成 1、2、5。",
        "拿走书架上露出来的把手。",
        "查看书桌上的地球仪，用把手把它打开。",
        "从打开的地球仪里拿出钥匙。",
        "来到门前，用钥匙开门，然后走出房间。",
    },
    {
        "Look at the floor lamp and take the light bulb and the bulb socket.",
        "In the inventory, tap the bulb, then the socket, to combine them.",
        "At the desk lamp, select the bulb in its socket and tap the lamp to fit it.",
        "The lit desk lamp shows the code 1 2 5. Remember it.",
        "At the bookcase, tap the books and set the three wheels to 1, 2, 5.",
        "Take the handle that the books uncover.",
        "Go to the globe on the desk and open it with the handle.",
        "Take the key from the open globe.",
        "Go to the door, unlock it with the key and walk out.",
    });
}

}  // namespace fr::level01
