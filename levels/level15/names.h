#pragma once
// The mirror hall's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level15 {

enum Item { Mirror = 1, SmallStatue, Stick, Pick, Pickaxe };

enum Step : unsigned { TakePick, MakePickaxe, SolveSums, LeadBeam, TakeStatue, SetStatue, StepCount };

enum SceneIndex { Hall, Pillar, CaveTop, Root, Statues, LeftColumn, Gate };

FR_NAMES(Item, Step)

}  // namespace fr::level15
