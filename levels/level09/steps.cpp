// The control room's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level09 {

// Both lists follow the order of Step, so the third line in each goes with TakePiece. The answers
// are written out again here: the signal must match the key sequence in the telegraph scene, and
// 9, 4 and 1 the code held by the door's lock.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "打开控制台上的盒子，拿走分针。",
        "把分针装到墙上左边第一个钟上，转动三个钟，直到它们都指向十二点。",
        "从钟上方打开的暗格里拿走地图碎片。",
        "把碎片放进墙上的地图，看清上面的信号。",
        "在电报机上发出地图上的信号：右边的划线键按两下，左边的圆点键按五下，再按右边的划线键三下。",
        "打开出口门上的密码锁，按亮 9、4、1。",
    },
    {
        "Open the box on the console and take the minute hand.",
        "Fit the minute hand on the left-hand dial on the wall and turn the dials until all three point to twelve.",
        "Take the map piece from the compartment above the dials.",
        "Put the piece into the wall map and read the signal.",
        "Send the map's signal on the telegraph: the dash key on the right twice, the dot key on the left five times, then the dash key three times.",
        "Open the code lock on the exit door and light 9, 4 and 1.",
    });
}

}  // namespace fr::level09
