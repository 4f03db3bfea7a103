#pragma once
// The skulls' names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level12 {

enum Item { Stick = 1, PowerSource, Knife, Lamp, PoweredLamp, Lock };

enum Step : unsigned { JoinLamp, TakeKnife, TakeStick, TakeLock, SetLock, OpenLock, StepCount };

enum SceneIndex { Place, FirstSkull, SecondSkull, Tree, BigStone, MiddleStone, StoneDoor };

FR_NAMES(Item, Step)

}  // namespace fr::level12
