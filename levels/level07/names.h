#pragma once
// The storeroom's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level07 {

enum Item {
    Nails = 1,
    Crowbar,
    Strip,
    Board,
    Rope,
    Hammer,
    StripAndBoard,
    NailedWood,
    LadderRepair,
    HatchKey,
    SmallKey,
};

enum Step : unsigned {
    TakeDrumThings,
    TakeCrowbar,
    TakeHammer,
    TakeRope,
    HoistBox,
    PriseBox,
    TakeHatchKey,
    BuildRepair,
    RepairLadder,
    OpenHatch,
    StepCount,
};

enum SceneIndex { Room, Hatch, Box, Closet, Drum, LeftBox };

FR_NAMES(Item, Step)

}  // namespace fr::level07
