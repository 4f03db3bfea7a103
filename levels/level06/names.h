#pragma once
// The elephant room's names: its items, its walkthrough steps and its scenes.

namespace fr::level06 {

enum Item { Key = 1, Tile, Elephant };

enum Step : unsigned { TakeElephant, OrderElephants, TakeTile, TurnTiles, FindEagle, OpenDoor };

enum SceneIndex { Room, Row, Shelf, Box, Hats, Picture, Door };

}  // namespace fr::level06
