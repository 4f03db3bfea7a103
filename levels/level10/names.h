#pragma once
// The bamboo door room's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level10 {

// The three small jars are one item each; stacked they become new items.
enum Item { Dustpan = 1, Jar, TwoJars, ThreeJars, FilledJars, Rope = 7, Knife, HangingDustpan = 10 };

enum Step : unsigned { TakeBoxJar, TakeCarpetJar, TakeFromDrums, FillJars, ReadDrawing, OpenChest, TakeKnife, TieRope, OpenDoor, StepCount };

enum SceneIndex { Room, Carpet, Chest, WhiteJar, LeftBox, Drums, BambooDoor };

FR_NAMES(Item, Step)

}  // namespace fr::level10
