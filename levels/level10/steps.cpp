// The bamboo door room's walkthrough, one line per step.
#include "fr/Levels.h"
#include "names.h"

namespace fr::level10 {

// The two lists hold nine lines each and translate one another line for line, so a step added,
// dropped or moved needs the same change at the same place in both.
StepTexts stepTexts() {
    // A line may cover more than one action: the eighth has the rope cut and then joined to the
    // dustpan, while the trade for the rope in scene10_4.cpp names no step.
    return StepTexts(StepCount,
    {
        "打开左边的箱子，拿走里面的小罐子。",
        "拿走地毯旁的小罐子。",
        "从鼓上拿走小罐子和簸箕。",
        "把三个小罐子组合成一摞，到白色大罐那里装满石头。",
        "查看地毯上的图案，记住它。",
        "来到竹门旁的箱子前，点击箱子正面的拼图。",
        "交换拼图块，拼成和地毯上一样的图案，拿走小刀。",
        "用小刀割下白色大罐旁的绳子，再把绳子和簸箕组合起来。",
        "把簸箕挂到竹门的横杆上，放入装满石头的罐子，然后出门。",
    },
    {
        "Open the box on the left and take the jar inside.",
        "Take the jar beside the carpet.",
        "Take the jar and the dustpan from the drums.",
        "Combine the three jars into a stack and fill it with stones at the big white jar.",
        "Look closely at the drawing on the carpet and remember it.",
        "Go to the chest beside the bamboo door and tap the tile picture on its front.",
        "Swap the tiles until the picture matches the drawing on the carpet, then take the knife.",
        "Cut the rope beside the white jar with the knife and combine it with the dustpan.",
        "Hang the dustpan on the bamboo door's crossbar, put the filled jars in it and walk out.",
    });
}

}  // namespace fr::level10
