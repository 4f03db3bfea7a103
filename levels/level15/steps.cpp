// The mirror hall's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level15 {

// Both lists hold six texts in the same order, Chinese first, so a step added or moved must change
// in both. The texts repeat details of the scenes by hand: points 1, 2, 4, 5, 6 are the sequence
// in scene15_3, and the three statues are those of scene15_5. A puzzle changed there needs its
// line changed here too.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "快速点击右边石柱旁的三座雕像，让三座同时亮起，再从地上打开的石箱里拿出镐头。",
        "拿走最左边石柱旁的木棍，把镐头和它组合起来。",
        "点击中间石柱上的数字块，直到九个和全部亮起（例如从上到下逐行：3；4、5；5、4、2；1、1、4、2），拿走镜子。",
        "把镜子装到洞顶，依次点击反光点 1、2、4、5、6，引导光线。",
        "在中间石柱左脚下被照亮的树根处用镐挖掘，拿出小雕像。",
        "把小雕像放到石台上，然后穿过打开的大门。",
    },
    {
        "Quickly tap the three statues by the column on the right, so that all three glow at once; then take the pick from the box that opens in the floor.",
        "Take the stick by the column on the far left and combine the pick with it.",
        "Tap the number tiles on the middle pillar until all nine sums light up (for example, row by row from the top: 3; 4, 5; 5, 4, 2; 1, 1, 4, 2); take the mirror.",
        "Set the mirror at the top of the cave and tap the mirror points 1, 2, 4, 5 and 6 in turn to lead the light.",
        "Dig with the pickaxe at the lit root at the foot of the middle pillar, on its left, and take the small statue.",
        "Set the small statue on the slab, then walk through the open gate.",
    });
}

}  // namespace fr::level15
