#pragma once
// The pulley room's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level03 {

enum Item { Hook = 1, LeverHandle, Chain, Knife, Tackle };

enum Step : unsigned { OpenRightBox, TakeLeverHandle, TakeKnife, OpenLeftBox, JoinTackle, HangTackle, PullLever, PressGreen, StepCount };

enum SceneIndex { Room, Crate, LeftBox, RightBox, Pulley, LeverSocket };

FR_NAMES(Item, Step)

}  // namespace fr::level03
