// The mirror hall's walkthrough, one line per step.
#include "fr/TipsBoard.h"

// The lines follow the order of the Step enum in names.h, TakePick to SetStatue, in both
// languages, so a moved step moves in all three places. The example tiles fit the grid: the first
// three, 3, 4 and 5, make the first sum, 12.
static const fr::TipsBoard::Steps steps(14,
    {
        "快速点击右边石柱上的三座雕像，让它们同时亮起，从打开的箱子里拿出镐头。",
        "拿走左边石柱旁的木棍，把镐头装上去。",
        "点击石柱上的数字块，直到九个和数都变成绿色（例如 3、4、5、5、4、2、1、1、4、2），拿走镜子。",
        "把镜子装到洞顶，依次点击反光点 1、2、4、5、6，引导光线。",
        "在左边石柱后被照亮的树根处用镐挖掘，拿出小雕像。",
        "把小雕像放到石台上，然后穿过打开的大门。",
    },
    {
        "Tap the three statues at the right column quickly so all glow at once; take the pick from the box.",
        "Take the stick at the left column and fix the pick onto it.",
        "Turn the pillar's tiles until all nine sums are green (for example 3, 4, 5, 5, 4, 2, 1, 1, 4, 2); take the mirror.",
        "Set the mirror at the top of the cave and tap the mirror points 1, 2, 4, 5, 6.",
        "Dig at the lit root behind the left pillar with the pickaxe and take the statue.",
        "Set the statue on the slab, then walk through the open gate.",
    });
