#pragma once
// The control room's names: its items, its walkthrough steps and its scenes.

namespace fr::level09 {

enum Item { MinuteHand = 1, MapPiece };

enum Step : unsigned { TakeHand, SetDials, TakePiece, FitPiece, SendSignal, OpenLock };

enum SceneIndex { Room, Box, Dials, Map, Telegraph, Door };

}  // namespace fr::level09
