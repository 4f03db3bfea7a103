// The camp's walkthrough, one line per step.
#include "fr/TipsBoard.h"

// Pairs the Chinese walkthrough with the English one, seven lines each, in the same order. A step
// added or moved in one list must change in the other, and the 6, 3, 8 named in both must stay the
// wheels' opening numbers.
static const fr::TipsBoard::Steps steps(10,
    {
        "从桌上拿走那张纸。",
        "拿走密码箱旁的火柴，点燃火堆。",
        "把纸放在火上烤，显出密码 6 3 8。",
        "把箱子上的三个转轮调到 6、3、8，拿走钥匙。",
        "用钥匙打开左边的箱子，拿走炸药。",
        "拿走导火线，把它和炸药组合起来。",
        "找出藏起来的引爆器，把它和炸药放到山洞脚下，按下引爆器。",
    },
    {
        "Take the paper from the table.",
        "Take the matches by the wheel box and light the fire pile.",
        "Hold the paper over the fire to bring out the code 6 3 8.",
        "Turn the box's wheels to 6, 3, 8 and take the key.",
        "Unlock the box on the left with the key, open it and take the dynamite.",
        "Take the fuse and join it to the dynamite.",
        "Find the hidden detonator, place it and the dynamite at the foot of the cave and press it.",
    });
