#pragma once
// The stone columns' names: its items, its walkthrough steps and its scenes.

namespace fr::level14 {

enum Item { Stones = 1, Brush };

enum Step : unsigned { SetStones, RaiseColumns, TakeBrush, TurnCarvings, PressSteps };

enum SceneIndex { Ruin, BehindColumn, Carvings, Steps };

}  // namespace fr::level14
