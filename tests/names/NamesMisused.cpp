// A level's names misused: each case below must not compile, for the reason its test names;
// with no case chosen the same scene, written right, builds.
#include "fr/Scene.h"

namespace fr::misused {

enum Item { Mop = 1, Spear };
enum Step : unsigned { TakeSpear, TakeMop, StepCount };
FR_NAMES(Item, Step)

struct room : Scene {
    void setup() override {
#if FR_CASE == 1  // a step where an item is wanted
        take("it1", TakeMop, {.step = TakeMop});
#elif FR_CASE == 2  // an item where a step is wanted
        take("it1", Mop, {.step = Mop});
#elif FR_CASE == 3
        passAnswer(Spear);
#elif FR_CASE == 4  // the count of steps as a step
        take("it1", Mop, {.step = StepCount});
#elif FR_CASE == 5
        passAnswer(StepCount);
#elif FR_CASE == 6
        StepId last = StepCount;
        passAnswer(last);
#else
        take("it1", Mop, {.step = TakeMop});
        take("it2", Spear, {.step = TakeSpear});
#endif
    }
};

}  // namespace fr::misused
