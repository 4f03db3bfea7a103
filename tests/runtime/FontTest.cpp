// The game's font: a file that is no font stops the start with its name,
// instead of every text vanishing.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "TempFolder.h"
#include "fr/TextField.h"

namespace fr {
namespace {

TEST(Font, AFileThatIsNoFontStopsTheStartNamingIt) {
    test::TempFolder root;
    test::writeBytes(root.path() / "corrupt.ttf", std::string(4096, '\x5a'));
    for (const std::string font : {"missing.ttf", "corrupt.ttf"}) {
        SCOPED_TRACE(font);
        RuntimeOptions o = test::fixtureOptions();
        o.assets.insert(o.assets.begin(), root.path());
        o.font = font;
        try {
            Runtime runtime(o);
            ADD_FAILURE() << "the runtime started without its font";
        } catch (const NoDisplay& e) {
            ADD_FAILURE() << "a missing font is no missing display: " << e.what();
        } catch (const StartError& e) {
            EXPECT_NE(std::string(e.what()).find("the font " + font + " cannot be read"), std::string::npos)
                << e.what();
        }
    }
}

// A player sees an empty box where the font lacks a character: the log names it and its
// text, once however often it is shown.
TEST(Font, ACharacterTheFontLacksIsLoggedOnceWithItsText) {
    test::FixtureRuntime rt;
    ::testing::internal::CaptureStderr();
    TextField first("snow \u2603", TextStyle{});
    first.box();
    TextField again("more \u2603", TextStyle{});
    again.box();
    first.box();
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string line = "the font has no glyph for U+2603 in \"snow \u2603\"";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find("U+2603", log.find(line) + line.size()), std::string::npos) << log;
}

}  // namespace
}  // namespace fr
