// The walkthrough tables: every level's steps, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "fr/Rules.h"
#include "fr/TipsBoard.h"

namespace fr {
namespace {

// The cast matters where char is signed: bytes of 0x80 and above would be negative there and pass
// as ASCII. An empty string counts as ASCII.
bool ascii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// True for an empty string as well, since there is then no character to find.
bool blank(const std::string& s) { return s.find_first_not_of(" \t\n") == std::string::npos; }

TEST(TipsBoard, EveryLevelHasItsStepsInBothLanguages) {
    // The number of steps for each level in order, so adding or removing a step in either table
    // means changing the count here too.
    const std::array<size_t, kLevelCount> counts{9, 9, 8, 8, 7, 6, 10, 7, 6, 9, 7, 6, 6, 5, 6};
    ASSERT_EQ(TipsBoard::answerAryCH().size(), size_t(kLevelCount));
    ASSERT_EQ(TipsBoard::answerAryEN().size(), size_t(kLevelCount));
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        auto& ch = TipsBoard::answerAryCH()[size_t(level)];
        auto& en = TipsBoard::answerAryEN()[size_t(level)];
        EXPECT_EQ(ch.size(), counts[size_t(level)]);
        EXPECT_EQ(en.size(), counts[size_t(level)]);
        // One character beyond ASCII is enough for a Chinese step, so digits and Latin letters may
        // stand among the rest. An English step may hold none, which also rules out curly quotes
        // and long dashes.
        for (auto& s : ch) EXPECT_FALSE(blank(s) || ascii(s)) << "not a Chinese step: \"" << s << "\"";
        for (auto& s : en) EXPECT_FALSE(blank(s) || !ascii(s)) << "not an English step: \"" << s << "\"";
        // Compares addresses, not contents: steps() must hand out the table's own entry, and it
        // takes the level counted from 0.
        EXPECT_EQ(&TipsBoard::steps(Language::Chinese, level), &ch);
        EXPECT_EQ(&TipsBoard::steps(Language::English, level), &en);
    }
}

}  // namespace
}  // namespace fr
