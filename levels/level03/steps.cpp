// The pulley room's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level03 {

// The eight lines follow the Step enum, from OpenRightBox to PressGreen. Fitting the lever handle
// passes no step by itself; PullLever comes only with the pull on the next tap. PressGreen is held
// back until the tackle hangs, so the sixth line has to be done before the eighth can count.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "打开右边的箱子，拿走钩子。",
        "从右边的箱子里拿走拉杆手柄。",
        "从遥控器下面的木板箱上拿走小刀。",
        "查看左边的箱子，用小刀把它划开，拿走铁链。",
        "在物品栏里把钩子和铁链组合起来。",
        "把连着铁链的钩子挂到上方的滑轮上。",
        "把拉杆手柄插进墙上开关盒的插孔，再点一下把拉杆拉下。",
        "按下遥控器上圆形的绿色按钮，然后从出口离开。",
    },
    {
        "Open the box on the right and take the hook.",
        "Take the lever handle from the box on the right.",
        "Take the knife from the crate under the remote control.",
        "Look at the box on the left, cut it open with the knife and take the chain.",
        "Combine the hook and the chain in the inventory.",
        "Hang the hook and chain on the pulley above.",
        "Fit the lever handle into the switch box on the wall and tap it again to pull it down.",
        "Press the round green button on the remote control, then leave through the exit.",
    });
}

}  // namespace fr::level03
