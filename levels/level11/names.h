#pragma once
// The campfire's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level11 {

enum Item { BoxKey = 1, Matches, Paper, CodePaper, Dynamite, Fuse, Switch, DynamiteWithFuse };

enum Step : unsigned { TakePaper, LightFire, WarmPaper, TakeKey, TakeDynamite, JoinFuse, Detonate, StepCount };

enum SceneIndex { Camp, Tent, LeftBox, WheelBox, Table, FirePile, CaveFoot };

FR_NAMES(Item, Step)

}  // namespace fr::level11
