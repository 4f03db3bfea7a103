// The statue cave's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level13 {

// The sentences stand in the order of the Step values, Chinese first, then English: TakeShovel is
// 0 and has the first, OpenDoor is 5 and has the sixth. Reordering the enum means reordering both
// lists. The third sentence also gives away the eye puzzle's answer, so it depends on that
// puzzle's .right values.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "从地上的盔甲那里拿走铲子。",
        "用铲子在藤蔓旁挖土，拿走珠子。",
        "把珠子装进雕像的眼睛，再把三只眼睛依次转成底座上的方块、三角形和月牙，拿走石块。",
        "拿走右下角的斧头。",
        "用斧头砍断树枝让阳光照进来，把石块放到阳光照到的地方。",
        "打开硬币格子，照旁边纸上的图案把硬币滑成 X 形，然后打开石门。",
    },
    {
        "Take the shovel from the armour on the ground.",
        "Dig beside the vine with the shovel and take the beads.",
        "Set the beads into the statue's eyes, turn them to the square, the triangle and the crescent shown on the plinth, and take the stone block.",
        "Take the axe in the lower right corner.",
        "Cut the branch with the axe to let the sunlight in, and set the stone block where the sunlight falls.",
        "Open the coin grid, slide the coins into the X drawn on the note beside it, then open the stone door.",
    });
}

}  // namespace fr::level13
