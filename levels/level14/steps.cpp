// The ruin's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level14 {

// Five sentences in each language, in the order of the Step values from SetStones to PressSteps.
// They spell out the puzzles' answers: medium, tall, short, twice over, is the columns' 2, 3, 1,
// 2, 3, 1. Changing an answer in its puzzle means rewriting its sentence in both lists.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "拿走左上角石台上的石块，放进最左边刻纹石柱脚下的洞里。",
        "点击石柱，照着亮起的刻纹把六根石柱的高度调成中、高、矮、中、高、矮。",
        "从刻纹石柱旁的开口进去，拿走刷子，记住墙上的四个图案。",
        "把大门上方的四块雕花石转成星星、眼睛、树、螺旋。",
        "用刷子扫净大门前的石板，照石块上刻的数字从 1 到 15 依次按下。",
    },
    {
        "Take the stones from the ledge in the upper left corner and set them into the hole at the foot of the carved column on the far left.",
        "Tap the six columns until their heights match the lit carving: medium, tall, short, medium, tall, short.",
        "Go through the opening beside the carved column, take the brush and note the four carvings on the wall there.",
        "Turn the four carved stones above the gate to the pattern: star, eye, tree, spiral.",
        "Brush the slab before the gate clean and press its stones in the order of their carved numbers, 1 to 15.",
    });
}

}  // namespace fr::level14
