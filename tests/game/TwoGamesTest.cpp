// Two games on one store: this one, running all along, and the app run beside it on the
// same store folder in turns. Each save merges with what the other saved: no level's
// state falls, no hint seen is forgotten.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "GameFixture.h"
#include "TempFolder.h"
#include "fr/Rules.h"
#include "fr/Store.h"

namespace fr {
namespace {

using States = std::array<int, kLevelCount>;

// Runs the app on the store with a script; its exit status and what it printed.
int runOtherGame(const std::filesystem::path& store, const std::string& script, std::string& output) {
    const std::filesystem::path file = store.parent_path() / "other-game.play";
    std::ofstream(file) << script;
    const std::string command = std::string(FR_EMULATOR) + " " + FR_GAME + " --script " + file.string() + " --store " +
                                store.string() + " --seed 1 --language 2 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return -1;
    char chunk[512];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, out)) > 0;) output.append(chunk, got);
    return ::pclose(out);
}

nlohmann::json saved(const test::Game& game) {
    std::string why;
    auto record = LocalStore::read(LocalStore::fileOf(game.store, main::storeName), why);
    return record ? *record : nlohmann::json(why);
}

TEST(TwoGames, SavingInTurnLosesNeitherGamesProgress) {
    test::Game game;
    std::string output;
    // The other game wins level 1 while this one still holds its first start's record.
    ASSERT_EQ(runOtherGame(game.store, test::walkthroughText(1), output), 0) << output;

    // This game starts level 3 (a save), and wins it.
    game.controller().showLevel(2);
    EXPECT_EQ(game.controller().saveGame, (States{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "the other game's progress comes in with the save";
    game.controller().winLevel(2);
    game.stage().settle();

    // The other game, started again, finds both; it opens a hint in level 4.
    output.clear();
    ASSERT_EQ(runOtherGame(game.store,
                           "expect saved 2 1 2 1 0 0 0 0 0 0 0 0 0 0 0\n"
                           "level 4\n"
                           "frames 1\n"
                           "tap level/ui/help_bt\n"
                           "expect tips 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0\n",
                           output),
              0)
        << output;

    // This game knows of no hint seen; its next save keeps the other's.
    game.controller().showLevel(4);
    const nlohmann::json record = saved(game);
    EXPECT_EQ(record.value("saveGame", nlohmann::json()), nlohmann::json({2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << record;
    EXPECT_EQ(record.value("tipsState", nlohmann::json()), nlohmann::json({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << record;
    EXPECT_EQ(game.controller().tipsState, (States{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace fr
