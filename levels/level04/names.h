#pragma once
// The cabin's names: its items, its walkthrough steps and its scenes.

namespace fr::level04 {

enum Item { Parachute = 1, Screwdriver, WireCutters };

enum Step : unsigned { ReadDrawing, TakeParachute, TakeCutters, TakeScrewdriver, TakeOutScrews, CutWires, OpenCover, Jump };

enum SceneIndex { Cabin, Panel, Bin, RightSeat, Grate, LeftSeat, Door };

}  // namespace fr::level04
