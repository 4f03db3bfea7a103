#pragma once
// A level's items and walkthrough steps are its own two enums in its names.h. The
// framework takes them as an ItemId and a StepId, which are made only from enums the level
// marks as items or as steps, so an item where a step is wanted (or a step where an item
// is) does not compile:
//
//     enum Item { Mop = 1, Spear };
//     enum Step : unsigned { TakeSpear, TakeMop, StepCount };
//     FR_NAMES(Item, Step)
#include <concepts>
#include <type_traits>

namespace fr {

template <class E>
concept LevelItem = std::is_enum_v<E> && requires(E e) {
    { frIsItemEnum(e) } -> std::same_as<std::true_type>;
};
template <class E>
concept LevelStep = std::is_enum_v<E> && requires(E e) {
    { frIsStepEnum(e) } -> std::same_as<std::true_type>;
};

// An item of the running level; its number is the one the level's icons carry.
struct ItemId {
    template <LevelItem E>
    constexpr ItemId(E item) : id(int(item)) {}
    // An item by its number, as a playtest or the inventory holds it.
    constexpr explicit ItemId(int id) : id(id) {}
    int id;
    friend constexpr bool operator==(ItemId, ItemId) = default;
};
// No item: an empty slot, no selection.
inline constexpr ItemId noItem{-1};

// A walkthrough step of the running level, counted from 0.
struct StepId {
    template <LevelStep E>
    constexpr StepId(E step) : index(unsigned(step)) {}
    constexpr explicit StepId(unsigned index) : index(index) {}
    unsigned index;
    friend constexpr bool operator==(StepId, StepId) = default;
};

}  // namespace fr

// Marks a level's two enums as its items and its steps (beside them, in the level's namespace).
#define FR_NAMES(ItemEnum, StepEnum)                                \
    constexpr std::true_type frIsItemEnum(ItemEnum) { return {}; } \
    constexpr std::true_type frIsStepEnum(StepEnum) { return {}; }
