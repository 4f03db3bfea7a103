// A save record file as the game finds it at start: opened, read, repaired and written
// (merged with the file on disk, compact, within the limit the next start reads), then
// read back as the next start would. What the repair may do: fill in what is
// damaged with the first start's values and open level 1 or a level after a done one.
// It must never unlock anything else, lower a stored state, or write a record that the
// next start finds damaged or repairs again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <SDL_log.h>

#include "Scratch.h"
#include "fr/Record.h"
#include "fr/Store.h"

namespace {

const fr::test::TempFolder scratch;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "record: %s\n", what.c_str());
    std::abort();
}

// The stored states the repair may trust: the leading entries that are states in range.
std::vector<int> trusted(const nlohmann::json& stored, int highest) {
    std::vector<int> out;
    if (!stored.is_array()) return out;
    for (auto& v : stored) {
        if (out.size() == 15 || !v.is_number_integer() || v < 0 || v > highest) break;
        out.push_back(v.get<int>());
    }
    return out;
}

void checkRepair(const nlohmann::json& stored, const fr::Record::States& levels) {
    const std::vector<int> kept = trusted(stored, 2);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int v = levels[i];
        if (v < 0 || v > 2) fail("level " + std::to_string(i) + " has the state " + std::to_string(v));
        const bool opened = v == 1 && (i == 0 || levels[i - 1] == 2);
        if (i < kept.size() && v < kept[i]) fail("level " + std::to_string(i) + " lost its state");
        if (v > 0 && !(i < kept.size() && v == kept[i]) && !opened)
            fail("level " + std::to_string(i) + " was unlocked by the repair");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store logs every damaged file; a million of them say nothing.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fr::fuzz::clear(scratch);
    std::ofstream(fr::LocalStore::fileOf(scratch.path(), "record"), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    fr::LocalStore store(scratch.path(), "record");
    bool repaired = false;
    fr::Record record = fr::Record::read(store.get("saveGame"), store.get("tipsState"), repaired);
    checkRepair(store.get("saveGame"), record.saveGame);
    const fr::Record repair = record;
    // Saved as the game saves: merged with the file as it is on disk, which must change nothing.
    if (!record.saveTo(store)) fail("the repaired record could not be written: " + store.lastError());
    if (!(record == repair)) fail("the merge with the file itself changed the record");

    fr::LocalStore next(scratch.path(), "record");
    if (next.setAside()) fail("the written record was set aside at the next start");
    bool again = false;
    const fr::Record reread = fr::Record::read(next.get("saveGame"), next.get("tipsState"), again);
    if (again || !(reread == record)) fail("the written record does not read back whole");
    return 0;
}
