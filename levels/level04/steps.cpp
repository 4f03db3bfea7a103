// The cabin's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level04 {

// The lines follow the Step enum, from ReadDrawing to Jump. They give the code as the digits on
// the sliders' scale, while kCode in scene04_2 holds stop numbers, one higher: 1, 6, 3, 5, 1, 4
// here is 2, 7, 4, 6, 2, 5 there. A new code has to change in both places.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "查看左边的座椅，找到图纸并放大，记下密码 163514。",
        "在左上方的控制面板上把六个滑块依次调到 1、6、3、5、1、4，按下打勾的确认键，拿走降落伞。",
        "从右边的座椅上拿走钢丝钳。",
        "打开右上角的储物箱，拿走螺丝刀。",
        "用螺丝刀拧下天花板格栅上的四颗螺丝。",
        "打开格栅，用钢丝钳剪断里面的电线。",
        "打开舱门旁的盖板，转动里面的阀门。",
        "选中降落伞，点击打开的舱门跳下去。",
    },
    {
        "At the left seat, find the drawing, enlarge it and note the code 163514.",
        "On the panel at the top left, set the six sliders to 1, 6, 3, 5, 1, 4, tap the tick button and take the parachute.",
        "Take the wire cutters from the right seat.",
        "Open the storage bin in the top right and take the screwdriver.",
        "Take the four screws out of the ceiling grate with the screwdriver.",
        "Open the grate and cut the wires inside with the wire cutters.",
        "Open the cover beside the door and turn the valve inside.",
        "Select the parachute and tap the open door to jump.",
    });
}

}  // namespace fr::level04
