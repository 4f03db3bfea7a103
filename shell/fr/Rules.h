#pragma once
// The numbers the game's rules share: its languages, its levels, the states of a level, of
// a walkthrough step and of a level's hint record, the inventory's slots.

namespace fr {

// The language of every text. A window shows its language's frame: 1 English, 2 Chinese.
enum class Language { English = 1, Chinese = 2 };
inline int languageFrame(Language language) { return int(language); }
// The other one, for a check in both.
inline Language otherThan(Language language) {
    return language == Language::Chinese ? Language::English : Language::Chinese;
}

// Levels 1 to kLevelCount; their indexes count from 0.
inline constexpr int kLevelCount = 15;

// A level's state in the save record.
namespace levelState {
inline constexpr int Locked = 0;
inline constexpr int Open = 1;  // reachable, not yet done
inline constexpr int Done = 2;
}  // namespace levelState

// A walkthrough step's state in the level's answer state.
namespace stepState {
inline constexpr int Done = -1;    // done before its hint was shown
inline constexpr int Unseen = 0;   // neither done nor hinted
inline constexpr int Hinted = 1;   // its hint was shown first
}  // namespace stepState

// A level's entry of the hint record: whether its hint window was ever opened.
namespace tipsState {
inline constexpr int NeverOpened = 0;
inline constexpr int Opened = 1;
}  // namespace tipsState

// The inventory's slots; a selection in none holds kNoSlot.
inline constexpr int kSlotCount = 5;
inline constexpr int kNoSlot = -1;

}  // namespace fr
