// The art checker on broken fixtures: each fault with its file, line and what is wrong.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "FixtureRuntime.h"
#include "TempFolder.h"
#include "fr/ArtCheck.h"
#include "fr/Assets.h"
#include "fr/Classes.h"
#include "fr/Fonts.h"

namespace fr {
namespace {

struct Scene : Clip {};

// The checker reads through the assets, as the game does.
std::vector<std::string> fixtureArt(const std::string& folder) {
    // Points the assets at the fixtures, away from the folder the font came from. A test that
    // needs the font therefore makes its GameFont first.
    Assets::setRoots({test::fixtures()});
    return AssetIndex::read().under(folder);
}

// The game's font, open while the checker measures texts with it.
struct GameFont {
    // The font is found through the asset roots, so they are set before it is opened. EXPECT is
    // used because ASSERT returns from the function and cannot stand in a constructor.
    GameFont() {
        Assets::setRoots({build::buildAssets});
        TTF_Init();
        EXPECT_TRUE(Fonts::open(build::font));
    }
    // The font is closed before the library that owns it shuts down.
    ~GameFont() {
        Fonts::close();
        TTF_Quit();
    }
};

TEST(ArtCheck, ReportsEveryBrokenFileWithItsLine) {
    GameFont font;
    auto faults = checkArt(fixtureArt("broken"));
    struct Expected {
        const char* file;
        int line;
        const char* phrase;
    } expected[] = {
        {"xml_error.svg", 3, "XML error"},
        {"duplicate_id.svg", 3, "duplicate id \"h1\""},
        {"unknown_symbol.svg", 2, "unknown data-symbol \"no_such_lamp\""},
        {"unknown_class.svg", 3, "unknown data-class \"no_such_class\""},
        {"bad_frame.svg", 3, "bad frame number \"3-2\""},
        {"outside_reference.svg", 4, "reference outside the art"},
        {"outside_reference.svg", 4, "<image> is not supported"},
        {"external_entity.svg", 3, "entity declarations are not allowed"},
        {"repeated_attribute.svg", 2, "attribute stroke given twice on one <circle>"},
        // The ring of radius 30 just fits the slot; the bar reaching x 41 does not.
        {"l9_1.svg", 1, "the icon draws out to x 32 to 41, y -8 to 7: an icon stays inside its slot"},
    };
    for (auto& e : expected) {
        bool found = false;
        for (auto& f : faults)
            found |= f.file.filename() == e.file && f.line == e.line && f.what.find(e.phrase) != std::string::npos;
        EXPECT_TRUE(found) << e.file << ":" << e.line << " " << e.phrase;
    }
    // Every expected fault was looked for above; the equal count shows that nothing else is
    // reported.
    EXPECT_EQ(faults.size(), std::size(expected));
    // rfind with position 0 looks only at the start of the string, so a result of 0 means the
    // message begins with the file's path and a colon.
    for (auto& f : faults) EXPECT_EQ(f.message().rfind(f.file.string() + ":", 0), 0u) << f.message();
}

TEST(ArtCheck, HoldsTheArtToWhatTheCodeLooksUp) {
    GameFont font;
    // The list holds the paths this class looks up in its art. The fixture has door/gotoWin and
    // play_bt/star, so only the other two may be reported, in the order given here.
    Classes::StandIn scene("fixture_scene", [] { return std::unique_ptr<Clip>(new Scene()); },
                           {"door/gotoWin", "play_bt/star", "goto9", "door/handle"});
    auto faults = checkArt(fixtureArt("art"));
    std::vector<std::string> lacks;
    for (auto& f : faults) lacks.push_back(f.what);
    EXPECT_EQ(lacks, (std::vector<std::string>{
                         "class \"fixture_scene\" looks up \"goto9\", which the art lacks",
                         "class \"fixture_scene\" looks up \"door/handle\", which the art lacks"}));
}

TEST(ArtCheck, HoldsEveryTextToItsBoxInEveryFrameAndEveryTextTheCodeShows) {
    GameFont font;
    // A field only 40 wide, so that a short text like "Too wide" already overflows it.
    TextStyle tiny;
    tiny.size = 16;
    tiny.width = 40;
    // A list of texts for one field, each measured by itself: "Fits" passes and only the long one
    // is reported, at the field's line in the art.
    const ShownTexts::Register field({"fixture_notice/txt", [] { return std::vector<std::string>{"Fits", "A text far too long for its field"}; }});
    const ShownTexts::Register own({"a field of the code's own", [] { return std::vector<std::string>{"Too wide"}; }, tiny});
    const ShownTexts::Register missing({"fixture_notice/nothing", [] { return std::vector<std::string>{"x"}; }});
    std::vector<std::string> faults;
    for (auto& f : checkArt(fixtureArt("texts"))) faults.push_back(f.message());
    // Three faults come from the art's own texts and one from each registered field. The ASSERT
    // keeps the loop below within the expected list.
    ASSERT_EQ(faults.size(), 6u) << ::testing::PrintToString(faults);
    const char* expected[] = {
        "texts/fixture_notice.svg:2: a text needs its box",
        "texts/fixture_notice.svg:3: text overflows: \"Hints are free for all!\" is ",
        "texts/fixture_notice.svg:4: text overflows: \"A line that wraps onto three lines or more\" takes ",
        "texts/fixture_notice.svg:9: text overflows: \"A text far too long for its field\" is ",
        "a field of the code's own:0: text overflows: \"Too wide\" is ",
        "fixture_notice/nothing:0: the code shows texts in fixture_notice/nothing, a text field the art lacks",
    };
    // Only the beginnings are compared: the measured sizes that follow depend on the font.
    for (size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i].rfind(expected[i], 0), 0u) << faults[i];
}

TEST(ArtCheck, RefusesFaintCluesAndPartsUnderTheInterface) {
    GameFont font;
    std::vector<std::string> found;
    // Joins file, line and fault into one string, so that a single prefix check covers all three
    // and the order of the faults.
    for (auto& f : checkArt(fixtureArt("legible"))) found.push_back(f.file.filename().string() + ":" + std::to_string(f.line) + " " + f.what);
    // The dark code on the note and the dark mark pass; the pale code and the pale lines do
    // not. A close-up's hotspot, button and arrow under the interface are refused; the main
    // scene has no back button, so its arrow there passes.
    const char* expected[] = {
        "scene99_2.svg:5 the text \"386\" stands at 1.",
        "scene99_2.svg:6 the clue \"lines\" stands at 1.",
        "scene99_2.svg:8 a third or more of \"h1\" lies under the inventory column",
        "scene99_2.svg:9 \"close_bt\" is drawn under the inventory column",
        "scene99_2.svg:10 \"goto1\" is drawn under the back button",
    };
    ASSERT_EQ(found.size(), std::size(expected)) << ::testing::PrintToString(found);
    // The first two prefixes end in "1.", which holds the contrast to a value below 2 but leaves
    // its decimals open.
    for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].rfind(expected[i], 0), 0u) << found[i];
}

// A text the code writes in a source file (a level's steps.cpp) is named at its line there.
TEST(ArtCheck, NamesTheSourceLineOfATextTheCodeWrites) {
    GameFont font;
    TextStyle tiny;
    tiny.size = 16;
    tiny.width = 40;
    test::TempFolder folder;
    const std::string steps = (folder.path() / "steps.cpp").string();
    std::ofstream(steps) << "StepTexts stepTexts() {\n    return StepTexts(StepCount,\n    {\n        \"Fits\",\n"
                            "        \"A \\\"step\\\" too wide\",\n    });\n}\n";
    // Three texts that claim to come from the same file: one fits, one is too wide and written
    // there, and one is too wide but not in the file.
    const ShownTexts::Register lines({.field = "a step line",
                                      .texts = [] { return std::vector<std::string>{"Fits", "A \"step\" too wide", "Not written there"}; },
                                      .format = tiny,
                                      .source = [steps](size_t) { return steps; }});
    std::vector<std::string> faults;
    // The fixture folder has faults of its own; only those that name the written file count here.
    for (auto& f : checkArt(fixtureArt("texts")))
        if (f.file == steps) faults.push_back(f.message());
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind(steps + ":5: text overflows: \"A \"step\" too wide\"", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1].rfind(steps + ":0: text overflows: \"Not written there\"", 0), 0u) << faults[1] << ": a text the file does not hold";
}

// No GameFont is made here, and the ones in other tests close the font when they end. The same art
// gives several text faults with a font; without one, a single fault must say that nothing was
// measured, rather than an empty list that looks like a pass.
TEST(ArtCheck, WithoutTheFontNoTextPassesUnmeasured) {
    auto faults = checkArt(fixtureArt("texts"));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].what, "no font is open to measure the texts with");
}

TEST(ArtCheck, HoldsAClassArtToItsRules) {
    GameFont font;
    // A rule asks for three frames of the lamp, which the art has; then one asks for four.
    for (int frames : {3, 4}) {
        Classes::StandIn drawn("fixture_lamp", [] { return std::unique_ptr<Clip>(new Scene()); });
        // A rule is given the symbol drawn for its class and returns its own faults, which
        // checkArt reports with the rest. The wanted number is captured by value, so the rule does
        // not depend on the loop variable.
        Classes::addRule("fixture_lamp", [frames](const Symbol& s) {
            std::vector<ArtFault> faults;
            if (s.frames != frames) faults.push_back({s.file, s.line, "the lamp has " + std::to_string(s.frames) + " frames"});
            return faults;
        });
        auto faults = checkArt(fixtureArt("art"));
        std::vector<std::string> found;
        for (auto& f : faults) found.push_back(f.file.filename().string() + ":" + std::to_string(f.line) + " " + f.what);
        // The lamp has three frames, so asking for three finds nothing and asking for four gives
        // exactly one fault, at the symbol's own line.
        if (frames == 3) EXPECT_TRUE(found.empty());
        else EXPECT_EQ(found, std::vector<std::string>{"fixture_lamp.svg:1 the lamp has 3 frames"});
    }
}

TEST(ArtCheck, ABrokenLibraryStopsTheRuntimeNamingFileAndLine) {
    auto options = test::fixtureOptions("broken");
    try {
        Runtime runtime(options);
        // Reached only if the constructor returns; it has to throw ArtError instead.
        FAIL() << "the runtime started on broken art";
    } catch (const ArtError& e) {
        // The broken folder holds many faults, so the test asks only that some file and line are
        // named, not which come first.
        EXPECT_NE(std::string(e.what()).find(".svg:"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace fr
