/*
 * Lets a playtest start a level, select an item by id and compare the running level's state with
 * wanted values. An empty answer means success, other text is the reason for failure. Commands
 * that need a level look it up through runningLevel when they run, since it can change between
 * them, and the number checks share one loop over a table of readers.
 */
#include "fr/LevelCommands.h"

#include "fr/Rules.h"
#include "fr/TapRings.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

std::string list(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

// Whole numbers, or the reason they are not.
std::string numbers(const Playtest::Args& args, std::vector<int>& out) {
    // On a bad argument out keeps the numbers read before it, so the caller must stop on a reason.
    for (auto& a : args) {
        long long v;
        if (!parseInt(a, v)) return "\"" + a + "\" is not a whole number";
        out.push_back(int(v));
    }
    return "";
}

}  // namespace

// Null when there is no main, no child named level, or one that is not a simpleLevel.
simpleLevel* runningLevel() { return main::inst ? dynamic_cast<simpleLevel*>(main::inst->childNamed("level")) : nullptr; }

void addLevelCommands(Playtest& playtest) {
    playtest.add("level", [](const Playtest::Args& a) -> std::string {
        long long n;
        if (a.size() != 1 || !parseInt(a[0], n) || n < 1 || n > kLevelCount)
            return "expects N, a level number 1 to " + std::to_string(kLevelCount);
        // A player leaves by closing the windows from the top down, then the level goes.
        while (main::inst->numChildren() > 1) main::inst->removeWindow();
        // The command counts levels from 1 and showLevel from 0, so N 3 opens index 2.
        main::inst->showLevel(int(n) - 1);
        return "";
    });
    playtest.add("select", [&playtest](const Playtest::Args& a) -> std::string {
        long long item;
        if (a.size() != 1 || !parseInt(a[0], item)) return "expects ITEM, an item id";
        simpleLevel* level = runningLevel();
        if (!level) return "no level is running";
        // The first slot with the item is tapped; slot 0 is the clip cont1.
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (level->itemsContainer[size_t(slot)] == item) return playtest.tap("level/ui/cont" + std::to_string(slot + 1));
        return "no slot holds item " + a[0] + " (slots: " +
               list({level->itemsContainer.begin(), level->itemsContainer.end()}) + ")";
    });
    playtest.add("expect rings", [](const Playtest::Args& a) -> std::string {
        simpleLevel* level = runningLevel();
        if (!level) return "no level is running";
        const std::vector<std::string> ringed = TapRings::ringed(*level);
        // Order matters too, as the two lists are compared entry by entry.
        if (ringed == a) return "";
        std::string found;
        for (const std::string& part : ringed) found += (found.empty() ? "" : " ") + part;
        return "the rings are around: " + (found.empty() ? std::string("nothing") : found);
    });
    struct Check {
        const char* name;
        size_t count;  // 0: any number
        std::function<std::vector<int>(simpleLevel&)> value;
    };
    const Check checks[] = {
        {"expect scene", 1, [](simpleLevel& l) { return std::vector<int>{l.current}; }},
        {"expect items", size_t(kSlotCount), [](simpleLevel& l) { return std::vector<int>(l.itemsContainer.begin(), l.itemsContainer.end()); }},
        {"expect selected", 1, [](simpleLevel& l) { return std::vector<int>{l.selectedItem.item.id}; }},
        {"expect answers", 0, [](simpleLevel& l) { return l.getCurAnswerState(); }},
    };
    for (auto& c : checks) {
        // c is captured by copy because the checks array is gone once this function returns.
        playtest.add(c.name, [c](const Playtest::Args& a) -> std::string {
            std::vector<int> want;
            if (auto bad = numbers(a, want); !bad.empty()) return bad;
            // A count of 0 skips this, so expect answers fits levels with differing numbers of
            // steps.
            if (c.count && want.size() != c.count) return "expects " + std::to_string(c.count) + " values";
            simpleLevel* level = runningLevel();
            if (!level) return "no level is running";
            auto have = c.value(*level);
            return have == want ? "" : "found " + list(have);
        });
    }
}

}  // namespace fr
