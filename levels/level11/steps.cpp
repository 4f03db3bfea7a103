// The camp's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level11 {

// Line for line the texts follow the Step values in names.h, from TakePaper to Detonate, seven in
// each language.
StepTexts stepTexts() {
    // The third and fourth lines of both lists spell out 6 3 8, the same digits as .right in
    // scene11_4.cpp, so a new code has to be changed in all these places.
    return StepTexts(StepCount,
    {
        "从桌上拿走那张纸。",
        "拿走密码箱旁的火柴，点燃篝火。",
        "把纸放在火上烤，显出密码 6 3 8。",
        "把密码箱上的三个转轮调到 6、3、8，拿走钥匙。",
        "用钥匙打开左边箱子的锁，掀开箱盖，拿走炸药。",
        "拿走帐篷门口的导火线，把它和炸药组合起来。",
        "掀开帐篷里的毯子找到引爆器，把它和炸药放到堵住洞口的巨石前，按下引爆器。",
    },
    {
        "Take the paper from the table.",
        "Take the matches by the combination box and light the campfire.",
        "Hold the paper over the fire to bring out the code 6 3 8.",
        "Turn the combination box's wheels to 6, 3, 8 and take the key.",
        "Unlock the box on the left with the key, open its lid and take the dynamite.",
        "Take the fuse at the tent's door and combine it with the dynamite.",
        "Lift the blanket in the tent to find the detonator, set it and the dynamite before the boulders blocking the cave, and press the detonator.",
    });
}

}  // namespace fr::level11
