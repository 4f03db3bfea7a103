// The player's options in the store: read back at start, the build's language for a first
// start, and a damaged option repaired without losing the progress beside it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "ShellStandIns.h"
#include "TempFolder.h"
#include "fr/main.h"

namespace fr {
namespace {

namespace fs = std::filesystem;

// Starts games on records that differ in their options value alone and checks what the controller
// holds and what the store contains afterwards. The progress beside the options is the same in
// every stored record, so a repair that touched it would show. The record must be written between
// building the unstarted game and startGame, because the start reads it.
struct ShellOptionsTest : ::testing::Test {
    test::ShellStandIns standIns;

    static fs::path record(const test::Game& g) { return g.store / "marrowgatetst8.json"; }
    static nlohmann::json saved(const test::Game& g) { return nlohmann::json::parse(test::readBytes(record(g))); }
    // Counts just the copies whose suffix begins with repaired; the record itself lacks that
    // suffix.
    static size_t keptAside(const test::Game& g) {
        size_t n = 0;
        for (auto& e : fs::directory_iterator(g.store))
            if (e.path().filename().string().rfind("marrowgatetst8.json.repaired", 0) == 0) ++n;
        return n;
    }
};

// Two members without the outer braces, so that a case can add its options behind them.
constexpr const char* kProgress = R"("saveGame":[2,2,1,0,0,0,0,0,0,0,0,0,0,0,0],"tipsState":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0])";

TEST_F(ShellOptionsTest, FirstStartTakesTheBuildLanguageAndKeepsTheOptions) {
    for (Language language : {Language::English, Language::Chinese}) {
        test::Game game(language);
        EXPECT_EQ(int(game.controller().language), int(language));
        EXPECT_FALSE(game.controller().showTappable);
        EXPECT_EQ(saved(game)["options"], (nlohmann::json{{"showTappable", false}, {"language", int(language)}}));
    }
}

TEST_F(ShellOptionsTest, StoredOptionsOutrankTheBuildLanguageAndDamagedOnesAreRepaired) {
    struct Case {
        const char* what;
        std::string options;  // the stored value, or empty for none
        bool tappable;
        Language language;
        bool repaired;
    };
    const Language zh = Language::Chinese, en = Language::English;
    // An option that is absent is no damage and takes its default: false for the switch, the
    // build's language for the language. A bad option is replaced alone: language 7 becomes
    // Chinese while showTappable stays true, and a switch given as 1 becomes false while English
    // stays.
    const Case cases[] = {
        {"none stored", "", false, zh, false},
        {"both chosen", R"({"showTappable":true,"language":1})", true, en, false},
        {"one chosen", R"({"language":1})", false, en, false},
        {"a language out of range", R"({"showTappable":true,"language":7})", true, zh, true},
        {"a language as text", R"({"language":"en"})", false, zh, true},
        {"a switch that is not true or false", R"({"showTappable":1,"language":1})", false, en, true},
        {"not an object", R"([true,1])", false, zh, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Game game(Language::Chinese, false);
        fs::create_directories(game.store);
        // With an empty options text the member is left out altogether. "one chosen" gives the
        // progress followed by ,"options":{"language":1} and the closing brace.
        const std::string bytes =
            std::string("{") + kProgress + (c.options.empty() ? "" : ",\"options\":" + c.options) + "}";
        test::writeBytes(record(game), bytes);
        startGame(*game.runtime, {Language::Chinese});
        main& m = game.controller();
        EXPECT_EQ(m.showTappable, c.tappable);
        EXPECT_EQ(int(m.language), int(c.language));
        EXPECT_EQ(m.saveGame[2], 1) << "the progress is kept";
        EXPECT_EQ(m.tipsState[0], 1);
        EXPECT_EQ(keptAside(game), c.repaired ? 1u : 0u);
        // A repair must reach the disk with both options filled in, including one that was absent
        // before.
        if (c.repaired) EXPECT_EQ(saved(game)["options"], (nlohmann::json{{"showTappable", c.tappable}, {"language", int(c.language)}}));
        else EXPECT_EQ(test::readBytes(record(game)), bytes) << "a sound record is not rewritten";
    }
}

}  // namespace
}  // namespace fr
