#pragma once
// The stone columns' names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level14 {

enum Item { Stones = 1, Brush };

enum Step : unsigned { SetStones, RaiseColumns, TakeBrush, TurnCarvings, PressSteps, StepCount };

enum SceneIndex { Ruin, BehindColumn, Carvings, Steps };

FR_NAMES(Item, Step)

}  // namespace fr::level14
