// The fan room's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level02 {

// The lines follow the order of the Step enum: TurnFan has the value 5 and so the sixth line. That
// line also covers joining the long pole, since the combine calls in scene02_1 name no step. The
// 27 from the desk and the 61 from the fan make up the "2761" of the safe's ToggleLock.
StepTexts stepTexts() {
    return StepTexts(StepCount,
    {
        "从雕像手中拿走长矛。",
        "拿走水桶里的拖把。",
        "从扶手椅下面拿出那个松脱的把手。",
        "把把手装到卷盖书桌上。",
        "再点一下书桌把它打开，记下数字 27，拿走胶带。",
        "把拖把和长矛组合起来，再和胶带组合，用接长的拖把去够风扇，记下数字 61。",
        "查看墙上的画，画后面藏着保险箱。",
        "打开保险箱的数字面板，按亮 2、7、6、1，点击画着锁的绿色开锁键，拿走钥匙。",
        "用钥匙打开出口的门，然后走出去。",
    },
    {
        "Take the spear from the statue's hand.",
        "Take the mop from the bucket.",
        "Take the loose handle from under the armchair.",
        "Fit the handle on the roll-top desk.",
        "Tap the desk again to open it, note the number 27 and take the tape.",
        "Combine the mop with the spear, then with the tape, and reach the fan with the long mop: note 61.",
        "Look behind the painting on the wall: there is a safe.",
        "Open the safe's number panel, light 2, 7, 6 and 1, tap the green unlock button with the padlock and take the key.",
        "Unlock the exit door with the key and walk out.",
    });
}

}  // namespace fr::level02
