// The ruin's walkthrough, one line per step.
#include "fr/TipsBoard.h"

// Both lists carry the same five steps in the same order, Chinese first and English second, so a
// step added, dropped or moved in one has to change in the other too.
static const fr::TipsBoard::Steps steps(13,
    {
        "拿走左上角的石块，放进左边石柱脚下的洞里。",
        "点击石柱，把六根石柱的高度调成 2、3、1、2、3、1。",
        "到左边石柱后面拿走刷子，记住那里的图案。",
        "照着图案把四块雕花石转到 3、6、8、7。",
        "用刷子扫净台阶，照石块上刻的数字从 1 到 15 依次按下。",
    },
    {
        "Take the stones in the upper left corner and set them into the hole at the foot of the left column.",
        "Tap the columns until their heights are 2, 3, 1, 2, 3, 1.",
        "Take the brush behind the left column and note the pattern there.",
        "Turn the four carved stones to the pattern: 3, 6, 8, 7.",
        "Brush the steps clean and press the stones in the order of their carved numbers, 1 to 15.",
    });
