// The statue cave's walkthrough, one line per step.
#include "fr/TipsBoard.h"

// Lists the same six steps in two languages, in the order of the Step enum from TakeShovel, 0, to
// OpenDoor, 5. Symbols 3, 2, 6 repeat the answer the statue's eyes are armed with, so a new answer
// there needs both texts changed.
static const fr::TipsBoard::Steps steps(12,
    {
        "从地上的盔甲那里拿走铲子。",
        "用铲子在藤蔓旁挖土，拿走珠子。",
        "把珠子装进雕像的眼睛，把三只眼睛调到第 3、2、6 个符号，拿走石块。",
        "拿走右下角的斧头。",
        "用斧头砍断树枝让阳光照进来，把石块放进阳光照到的地方。",
        "打开硬币格子，滑动硬币摆成 X 形，然后打开石门。",
    },
    {
        "Take the shovel from the armour on the ground.",
        "Dig beside the vine with the shovel and take the beads.",
        "Set the beads into the statue's eyes, turn the eyes to symbols 3, 2, 6 and take the stone block.",
        "Take the axe in the lower right corner.",
        "Cut the branch with the axe to let the sunlight in, and set the stone block in its place.",
        "Open the coin grid, slide the coins into an X and open the stone door.",
    });
