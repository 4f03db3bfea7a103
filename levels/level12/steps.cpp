// The skulls' walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level12 {

// Gives the walkthrough twice, in Chinese and then in English, six sentences each. Place ties the
// two lists together: the fourth sentence is about the stone, the pit and the lock in both. A new
// step therefore needs a sentence at the same place in each.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "拿走大骷髅旁的灯和树下的电池，把它们组合起来。",
        "从小骷髅那里拿走小刀。",
        "从中间的石头上拿走木棍。",
        "用木棍推开右边的大石头，用灯照亮下面的坑，拿走锁。",
        "用小刀割掉石门上的草，把锁装进去。",
        "打开锁，用箭头按钮把两枚硬币都移到两个洞上，再推开石门走出去。",
    },
    {
        "Take the lamp by the big skull and the battery under the tree, and combine them.",
        "Take the knife from the small skull.",
        "Take the stick from the stone in the middle.",
        "Push the big stone on the right aside with the stick, light the pit with the lamp and take the lock.",
        "Cut the grass off the stone door with the knife and set the lock into it.",
        "Open the lock and move both coins onto the two holes with the arrow buttons, then open the stone door and walk out.",
    });
}

}  // namespace fr::level12
