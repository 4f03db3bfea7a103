#pragma once
// The dark bar's names: its items, its walkthrough steps and its scenes.
#include "fr/Names.h"

namespace fr::level08 {

enum Item { Key = 1, Lantern, LitLantern, Bat, SwitchPart, Cigar };

enum Step : unsigned { TakeLantern, TakeCigarAndBat, TakeSwitchPart, SetLantern, RepairSwitch, LightBulbs, OpenDoor, StepCount };

enum SceneIndex { Bar, CandleTable, PotTable, Switch, Bulbs, Bottles, Door };

FR_NAMES(Item, Step)

}  // namespace fr::level08
