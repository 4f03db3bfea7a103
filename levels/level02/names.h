#pragma once
// The fan room's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level02 {

enum Item { Mop = 1, Spear, Tape, Handle, ShortPole, LongPole, Key };

enum Step : unsigned { TakeSpear, TakeMop, TakeHandle, FitHandle, TakeTape, TurnFan, FindSafe, OpenSafe, OpenDoor, StepCount };

enum SceneIndex { Room, Bucket, Statue, Crate, Desk, Fan, Painting, Door };

FR_NAMES(Item, Step)

}  // namespace fr::level02
