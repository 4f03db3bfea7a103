#pragma once
// The study's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level01 {

enum Item { Bulb = 1, Handle, Key, Socket, BulbInSocket };

enum Step : unsigned { LookAtLamp, JoinBulb, FitBulb, ReadCode, SetBooks, TakeHandle, OpenGlobe, TakeKey, OpenDoor, StepCount };

enum SceneIndex { Study, FloorLamp, DeskLamp, Bookcase, Globe, DoorClose, Books };

FR_NAMES(Item, Step)

}  // namespace fr::level01
