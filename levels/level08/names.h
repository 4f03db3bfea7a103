#pragma once
// The dark bar's names: its items, its walkthrough steps and its scenes.

namespace fr::level08 {

enum Item { Key = 1, Lantern, LitLantern, Bat, SwitchPart, Cigar };

enum Step : unsigned { TakeLantern, TakeCigarAndBat, TakeSwitchPart, SetLantern, RepairSwitch, LightBulbs, OpenDoor };

enum SceneIndex { Bar, CandleTable, PotTable, Switch, Bulbs, Bottles, Door };

}  // namespace fr::level08
