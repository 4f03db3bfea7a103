#pragma once
// The elephant room's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level06 {

enum Item { Key = 1, Tile, Elephant };

enum Step : unsigned { TakeElephant, OrderElephants, TakeTile, TurnTiles, FindEagle, OpenDoor, StepCount };

enum SceneIndex { Room, Row, Shelf, Box, Hats, Picture, Door };

FR_NAMES(Item, Step)

}  // namespace fr::level06
