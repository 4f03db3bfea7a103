#pragma once
// The fireplace room's names: its items, its walkthrough steps and its scenes.

namespace fr::level05 {

enum Item { Painting = 1, KeyBow, KeyBit, TabletPiece, Candle, LitCandle, Poker, Key };

enum Step : unsigned { TakeCandle, TakePoker, TakePiece, ReadOrder, TakeBow, OpenCarpet, OpenDoor };

enum SceneIndex { Room, WindowRight, Fireplace, Table, WindowLeft, Chest, PaintingPlace, Carpet, Door };

}  // namespace fr::level05
