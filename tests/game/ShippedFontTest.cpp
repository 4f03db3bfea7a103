// The shipped font is cut down to the game's characters: it must still draw every text
// of the art and every walkthrough step, in both languages.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "fr/Fonts.h"
#include "fr/TipsBoard.h"

namespace fr {
namespace {

// Turns the characters the font lacks into text such as " U+9F98", one after another. An empty
// result means everything can be drawn, so comparing with "" makes a failed check print the
// missing code points themselves.
std::string lacking(const std::string& text) {
    std::string out;
    for (char32_t c : Fonts::lacks(text)) {
        // Room for the longest case: a space, "U+", eight hex digits and the closing zero take 12
        // bytes.
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", unsigned(c));
        out += code;
    }
    return out;
}

// Calls itself for inline symbols, so text nested at any depth is checked. EXPECT rather than
// ASSERT lets one run report every undrawable text.
void expectDrawable(const Symbol& symbol) {
    for (auto& t : symbol.texts) EXPECT_EQ(lacking(t.text), "") << symbol.file << ": \"" << t.text << "\"";
    for (auto& c : symbol.children) {
        if (c.kind == ChildSpec::Kind::Text) {
            EXPECT_EQ(lacking(c.text), "") << symbol.file << ":" << c.line << ": \"" << c.text << "\"";
        }
        if (c.inlineSymbol) expectDrawable(*c.inlineSymbol);
    }
}

TEST(ShippedFont, EveryTextOfTheArtAndOfTheStepsIsInTheShippedFont) {
    test::Game game(Language::Chinese, false);
    for (auto& name : game.runtime->art().names()) expectDrawable(*game.runtime->art().symbol(name));
    for (Language language : {Language::English, Language::Chinese})
        for (int level = 0; level < kLevelCount; ++level)
            for (auto& step : TipsBoard::steps(language, level))
                EXPECT_EQ(lacking(step), "") << "level " << level + 1 << ", language " << int(language) << ": \"" << step << "\"";
}

TEST(ShippedFont, TheFontLacksWhatNoTextUses) {
    test::Game game(Language::Chinese, false);
    EXPECT_EQ(lacking("Fifteen Rooms 123 ，。！？"), "");
    // The second character lies beyond U+FFFF, so its five digits show that whole code points are
    // reported.
    EXPECT_EQ(lacking("龘\n龘𝄞"), " U+9F98 U+1D11E") << "each missing character once; a line break is no glyph";
}

}  // namespace
}  // namespace fr
