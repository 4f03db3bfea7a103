#pragma once
// The mirror hall's names: its items, its walkthrough steps and its scenes.

namespace fr::level15 {

enum Item { Mirror = 1, SmallStatue, Stick, Pick, Pickaxe };

enum Step : unsigned { TakePick, MakePickaxe, SolveSums, LeadBeam, TakeStatue, SetStatue };

enum SceneIndex { Hall, Pillar, CaveTop, Root, Statues, LeftColumn, Gate };

}  // namespace fr::level15
