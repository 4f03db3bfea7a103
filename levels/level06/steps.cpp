// The elephant room's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level06 {

// The lines follow enum Step in both languages, six in each. A line may cover more than its step's
// name: taking the key passes no step, so the wheels, the key and the door share the last line,
// done at OpenDoor.
StepTexts stepTexts() {
    // The numbers 7, 1, 2 must match the wheels' answer in scene06_4.
    return StepTexts(StepCount,
    {
        "从右边的架子上拿走大象雕像。",
        "把大象放进左边象群的空位，再交换相邻的大象，让它们从大到小排好。",
        "拿走箱子右下角的拼图块。",
        "把拼图块放进九宫格画的中间，旋转每一块直到整幅画摆正。",
        "在门边掀开大帽子，再掀开小帽子，点击下面的老鹰。",
        "把箱子上的三个转轮调到 7、1、2，拿出钥匙，打开门。",
    },
    {
        "Take the elephant statue from the shelf on the right.",
        "Put it into the gap in the row of elephants on the left, then swap neighbours until they stand from largest to smallest.",
        "Take the picture tile at the lower right of the box.",
        "Put the tile into the middle of the nine-tile picture and turn every tile until the whole picture is upright.",
        "By the door, lift the big hat, then the small hat, and tap the eagle beneath.",
        "Set the three wheels on the box to 7, 1, 2, take the key and open the door.",
    });
}

}  // namespace fr::level06
