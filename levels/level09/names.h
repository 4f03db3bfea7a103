#pragma once
// The control room's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level09 {

enum Item { MinuteHand = 1, MapPiece };

enum Step : unsigned { TakeHand, SetDials, TakePiece, FitPiece, SendSignal, OpenLock, StepCount };

enum SceneIndex { Room, Box, Dials, Map, Telegraph, Door };

FR_NAMES(Item, Step)

}  // namespace fr::level09
