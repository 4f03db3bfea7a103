// The game's font: a file that is no font stops the start with its name,
// instead of every text vanishing.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "TempFolder.h"

namespace fr {
namespace {

TEST(FontTest, AFileThatIsNoFontStopsTheStartNamingIt) {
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

}  // namespace
}  // namespace fr
