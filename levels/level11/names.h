#pragma once
// The campfire's names: its items, its walkthrough steps and its scenes.

namespace fr::level11 {

enum Item { BoxKey = 1, Matches, Paper, CodePaper, Dynamite, Fuse, Switch, DynamiteWithFuse };

enum Step : unsigned { TakePaper, LightFire, WarmPaper, TakeKey, TakeDynamite, JoinFuse, Detonate };

enum SceneIndex { Camp, Tent, LeftBox, WheelBox, Table, FirePile, CaveFoot };

}  // namespace fr::level11
