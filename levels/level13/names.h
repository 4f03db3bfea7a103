#pragma once
// The statue cave's names: its items, its walkthrough steps and its scenes.

namespace fr::level13 {

enum Item { StoneBlock = 1, Shovel, Beads, Axe };

enum Step : unsigned { TakeShovel, TakeBeads, TakeBlock, TakeAxe, SetBlock, OpenDoor };

enum SceneIndex { Cave, Statue, Corner, Armour, Vine, Tree };

}  // namespace fr::level13
