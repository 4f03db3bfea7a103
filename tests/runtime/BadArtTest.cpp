// Art that is malformed in the ways that once crashed or hung the game: each is named
// with its file and line, and nothing of it is drawn.
#include <gtest/gtest.h>

#include <sstream>

#include "FixtureRuntime.h"
#include "TempFolder.h"
#include "fr/Art.h"
#include "fr/Assets.h"
#include "fr/Clip.h"

namespace fr {
namespace {

// The tags are balanced, so the depth is the one thing that can be wrong with the result.
std::string nested(int depth) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += "<g>";
    out += "<rect width=\"1\" height=\"1\"/>";
    for (int i = 0; i < depth; ++i) out += "</g>";
    return out;
}

// For these bodies parse must give no symbol and report first the fault with the expected phrase.
// Spellings that C's number parsers accept, such as inf and -nan, must be refused, and so must
// 1e999, which overflows a double.
TEST(BadArt, EachFaultIsNamedWithItsLine) {
    struct Case {
        std::string body;
        const char* phrase;
        int line = 2;
    } cases[] = {
        {"<path d=\"M -11.2 0 H 11r\"/>", "unknown command \"r\""},
        {"<path d=\"M0 0Z5\"/>", "Z takes no numbers"},
        {"<path d=\"L 5 5\"/>", "a path starts with M"},
        {"<path d=\"M 1 2 C 3\"/>", "C needs six numbers"},
        {"<path d=\"M 0 0 L inf 2\"/>", "L needs two numbers"},
        {nested(100000), "nested deeper than 64"},
        {"<rect width=\"100000\" height=\"100000\"/>", "reaches farther than 10000"},
        {"<g transform=\"scale(1e6)\"><rect width=\"10\" height=\"10\"/></g>", "reaches farther than 10000"},
        {"<rect width=\"1e999\" height=\"10\"/>", "width is not a finite number"},
        {"<polygon points=\"0,0 10,-inf 5,5\"/>", "not a finite number"},
        {"<g id=\"a\" transform=\"scale(-nan)\"><rect width=\"1\" height=\"1\"/></g>", "bad transform"},
        {"<text font-size=\"1e9\">big</text>", "font size out of range"},
        {"<g data-frame=\"1-2000000000\"><rect width=\"1\" height=\"1\"/></g>", "bad frame number"},
        {"<!--" + std::string(5 << 20, '-') + "-->", "larger than 4 MiB", 1},
    };
    for (auto& c : cases) {
        std::vector<ArtFault> faults;
        const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + c.body + "\n</svg>\n";
        auto symbol = ArtLibrary::parse("bad.svg", text, faults);
        EXPECT_EQ(symbol, nullptr) << c.phrase;
        // The ASSERT leaves the test when there is no fault, since faults[0] below needs an
        // element.
        ASSERT_FALSE(faults.empty()) << c.phrase;
        EXPECT_EQ(faults[0].line, c.line) << faults[0].message();
        EXPECT_NE(faults[0].message().find("bad.svg:" + std::to_string(c.line) + ": "), std::string::npos)
            << faults[0].message();
        EXPECT_NE(faults[0].what.find(c.phrase), std::string::npos) << faults[0].message();
    }
}

TEST(BadArt, ASymbolThatHoldsItselfIsAFault) {
    test::TempFolder folder;
    test::writeBytes(folder.path() / "loop_a.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g id=\"b\" data-symbol=\"loop_b\"/>\n</svg>\n");
    test::writeBytes(folder.path() / "loop_b.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n<g id=\"a\" data-symbol=\"loop_a\"/>\n</svg>\n");
    // The library gets bare file names, so the roots must point at the folder before it is made.
    Assets::setRoots({folder.path()});
    ArtLibrary art({"loop_a.svg", "loop_b.svg"});
    ASSERT_EQ(art.faults().size(), 1u);
    EXPECT_NE(art.faults()[0].message().find("loop_b.svg:3: data-symbol \"loop_a\" holds itself"), std::string::npos)
        << art.faults()[0].message();
}

}  // namespace
}  // namespace fr
