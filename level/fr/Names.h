#pragma once
// A level's items and walkthrough steps are its own two enums in its names.h. The
// framework takes them as an ItemId and a StepId, which are made only from enums the level
// marks as items or as steps, so an item where a step is wanted (or a step where an item
// is) does not compile; nor does StepCount, which counts the steps and is none of them:
//
//     enum Item { Mop = 1, Spear };
//     enum Step : unsigned { TakeSpear, TakeMop, StepCount };
//     FR_NAMES(Item, Step)
#include <concepts>
#include <type_traits>

namespace fr {

// The two kinds of name a level gives, each with the number it stands for.
struct ItemKind {
    using Number = int;  // the number the level's icons carry
    template <class E>
    static consteval Number of(E item) {
        return Number(item);
    }
};

// Deliberately not constexpr: reaching it while compiling is the error that names the slip.
void stepCountIsNoStep();

struct StepKind {
    using Number = unsigned;  // counted from 0 in the walkthrough's order
    template <class E>
    static consteval Number of(E step) {
        if (Number(step) >= Number(E::StepCount)) stepCountIsNoStep();
        return Number(step);
    }
};

// An enum the level marks (FR_NAMES) as its names of that kind.
template <class E, class Kind>
concept NamesOf = std::is_enum_v<E> && requires(E e) {
    { frNamesKind(e) } -> std::same_as<Kind>;
};

// A name of the running level: made from the level's enum of that kind as the code is
// compiled, or explicitly from its number, as a slot, a playtest or the hint windows hold it.
template <class Kind>
struct LevelName {
    using Number = typename Kind::Number;
    template <NamesOf<Kind> E>
    consteval LevelName(E name) : id(Kind::of(name)) {}
    constexpr explicit LevelName(Number id) : id(id) {}
    Number id;
    friend constexpr bool operator==(LevelName, LevelName) = default;
};

using ItemId = LevelName<ItemKind>;
using StepId = LevelName<StepKind>;

// No item: an empty slot, no selection.
inline constexpr ItemId noItem{-1};
// No step: a change that completes none.
inline constexpr StepId noStep{~0u};

}  // namespace fr

// Marks a level's two enums as its items and its steps (beside them, in the level's namespace).
#define FR_NAMES(ItemEnum, StepEnum)                              \
    constexpr ::fr::ItemKind frNamesKind(ItemEnum) { return {}; } \
    constexpr ::fr::StepKind frNamesKind(StepEnum) { return {}; }
