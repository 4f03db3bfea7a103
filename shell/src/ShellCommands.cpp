/*
 * Adds the playtest commands that hold the game's windows, levels, saved record and mission events
 * against what a script line names. Each handler answers with an empty string when the line passes
 * and with the reason when it fails. The window and level checks ask the live controller, the
 * saved one reads the store's file, and the events command keeps a count between calls, so its
 * answer depends on the calls before it.
 */
#include "fr/ShellCommands.h"

#include <array>
#include <memory>

#include "fr/Store.h"
#include "fr/main.h"
#include "fr/Rules.h"

namespace fr {
namespace {

using Args = Playtest::Args;
using States = std::array<int, kLevelCount>;

std::string joined(const States& states) {
    std::string out;
    for (int v : states) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

// The level states a command names, one a level; the reason when they are not states.
std::string parseStates(const Args& a, States& out) {
    // The count is settled first, so the loop can index both lists alike.
    if (a.size() != out.size()) return "expects " + std::to_string(kLevelCount) + " level states, found " + std::to_string(a.size());
    for (size_t i = 0; i < out.size(); ++i) {
        long long v;
        if (!parseInt(a[i], v) || v < levelState::Locked || v > levelState::Done)
            return "\"" + a[i] + "\" is not a level state 0, 1 or 2";
        out[i] = int(v);
    }
    return "";
}

main* controller(std::string& why) {
    // `inst` is null before a controller is built and after it is destroyed, so it is looked up at
    // each command and not kept.
    if (!main::inst) why = "the controller is not on the screen";
    return main::inst;
}

// An analytics mission event as scripts write it: begin:N or complete:N.
std::string missionEvent(const Analytics::Event& e) {
    if (e.kind == "mission_begin") return "begin:" + e.value;
    if (e.kind == "mission_completed") return "complete:" + e.value;
    return "";
}

bool isMissionEvent(const std::string& word) {
    for (const std::string prefix : {"begin:", "complete:"}) {
        long long n;
        // For "begin:7" the six characters of the prefix are cut and 7 is parsed; "begin:0" is
        // refused, as missions count from 1.
        if (word.rfind(prefix, 0) == 0 && parseInt(word.substr(prefix.size()), n) && n >= 1 && n <= kLevelCount) return true;
    }
    return false;
}

}  // namespace

void addShellCommands(Playtest& playtest) {
    playtest.add("expect window", [](const Args& a) -> std::string {
        if (a.size() != 1) return "expects NAME";
        std::string why;
        main* m = controller(why);
        if (!m) return why;
        if (m->currentWindow != a[0]) return "the current window is \"" + m->currentWindow + "\"";
        return "";
    });
    playtest.add("expect top", [](const Args& a) -> std::string {
        if (a.size() != 1) return "expects NAME";
        std::string why;
        main* m = controller(why);
        if (!m) return why;
        // The topmost child is the last one, and without children there is no last index to ask
        // for.
        if (m->numChildren() == 0) return "the controller has no children";
        const std::string& top = m->childAt(m->numChildren() - 1).name;
        if (top != a[0]) return "the topmost child is \"" + top + "\"";
        return "";
    });
    playtest.add("expect levels", [](const Args& a) -> std::string {
        States want;
        if (auto bad = parseStates(a, want); !bad.empty()) return bad;
        std::string why;
        main* m = controller(why);
        if (!m) return why;
        if (m->saveGame != want) return "the levels are " + joined(m->saveGame);
        return "";
    });
    playtest.add("expect saved", [&playtest](const Args& a) -> std::string {
        States want;
        if (auto bad = parseStates(a, want); !bad.empty()) return bad;
        // Read back as a new start of the app would find it, leaving the file as it is.
        std::string damage;
        const auto disk = LocalStore::read(LocalStore::fileOf(playtest.host().runtime().storeFolder(), main::storeName), damage);
        if (!damage.empty()) return "the saved record is damaged: " + damage;
        // An empty read and a record without "saveGame" both end as null and get the same answer.
        const nlohmann::json saved = disk ? disk->value("saveGame", nlohmann::json()) : nlohmann::json();
        if (saved.is_null()) return "no record is saved";
        if (saved == nlohmann::json(want)) return "";
        if (!saved.is_array()) return "the saved levels are " + saved.dump();
        std::string found;
        // Entries are dumped as JSON, not read as numbers, so one of a wrong type can still be
        // shown.
        for (const auto& v : saved) found += (found.empty() ? "" : " ") + v.dump();
        return "the saved levels are " + found;
    });
    // The analytics client keeps what it logs only for a script that asks for it.
    playtest.host().runtime().analytics().keepEvents();
    // The index of the first event no line has taken yet, shared so that it lives on with the
    // command. After three events are taken, the next line starts at index 3.
    auto consumed = std::make_shared<size_t>(0);
    playtest.add("expect events", [&playtest, consumed](const Args& a) -> std::string {
        for (const std::string& w : a)
            if (!isMissionEvent(w)) return "\"" + w + "\" is not begin:N or complete:N with N from 1 to " +
                       std::to_string(kLevelCount);
        const auto& events = playtest.host().runtime().analytics().events();
        Args seen;
        for (size_t i = *consumed; i < events.size(); ++i)
            if (std::string e = missionEvent(events[i]); !e.empty()) seen.push_back(e);
        *consumed = events.size();
        // The events are already taken here, so a line that fails uses them up too. Order counts,
        // and a line without words passes only when no mission event has come since the last one.
        if (seen != a) return "the events were " + (seen.empty() ? std::string("none") : joinWords(seen));
        return "";
    });
}

}  // namespace fr
