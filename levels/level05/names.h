#pragma once
// The fireplace room's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level05 {

enum Item { Painting = 1, KeyBow, KeyBit, TabletPiece, Candle, LitCandle, Poker, Key };

enum Step : unsigned { TakeCandle, TakePoker, TakePiece, ReadOrder, TakeBow, OpenCarpet, OpenDoor, StepCount };

enum SceneIndex { Room, WindowRight, Fireplace, Table, WindowLeft, Chest, PaintingPlace, Carpet, Door };

FR_NAMES(Item, Step)

}  // namespace fr::level05
