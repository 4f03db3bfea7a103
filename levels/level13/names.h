#pragma once
// The statue cave's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level13 {

enum Item { StoneBlock = 1, Shovel, Beads, Axe };

enum Step : unsigned { TakeShovel, TakeBeads, TakeBlock, TakeAxe, SetBlock, OpenDoor, StepCount };

enum SceneIndex { Cave, Statue, Corner, Armour, Vine, Tree };

FR_NAMES(Item, Step)

}  // namespace fr::level13
