#pragma once
// The cabin's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level04 {

enum Item { Parachute = 1, Screwdriver, WireCutters };

enum Step : unsigned { ReadDrawing, TakeParachute, TakeCutters, TakeScrewdriver, TakeOutScrews, CutWires, OpenCover, Jump, StepCount };

enum SceneIndex { Cabin, Panel, Bin, RightSeat, Grate, LeftSeat, Door };

FR_NAMES(Item, Step)

}  // namespace fr::level04
