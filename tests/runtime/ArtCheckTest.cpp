// The art checker on broken fixtures: each fault with its file, line and what is wrong.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/ArtCheck.h"
#include "fr/Assets.h"
#include "fr/Classes.h"

namespace fr {
namespace {

struct Scene : Clip {};

// The checker reads through the assets, as the game does.
std::vector<std::string> fixtureArt(const std::string& folder) {
    Assets::setRoots({test::fixtures()});
    return AssetIndex::read().under(folder);
}

TEST(ArtCheck, ReportsEveryBrokenFileWithItsLine) {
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
    };
    for (auto& e : expected) {
        bool found = false;
        for (auto& f : faults)
            found |= f.file.filename() == e.file && f.line == e.line && f.what.find(e.phrase) != std::string::npos;
        EXPECT_TRUE(found) << e.file << ":" << e.line << " " << e.phrase;
    }
    EXPECT_EQ(faults.size(), std::size(expected));
    for (auto& f : faults) EXPECT_EQ(f.message().rfind(f.file.string() + ":", 0), 0u) << f.message();
}

TEST(ArtCheck, HoldsTheArtToWhatTheCodeLooksUp) {
    Classes::StandIn scene("fixture_scene", [] { return std::unique_ptr<Clip>(new Scene()); },
                           {"door/gotoWin", "play_bt/star", "goto9", "door/handle"});
    auto faults = checkArt(fixtureArt("art"));
    std::vector<std::string> lacks;
    for (auto& f : faults) lacks.push_back(f.what);
    EXPECT_EQ(lacks, (std::vector<std::string>{
                         "class \"fixture_scene\" looks up \"goto9\", which the art lacks",
                         "class \"fixture_scene\" looks up \"door/handle\", which the art lacks"}));
}

TEST(ArtCheck, ABrokenLibraryStopsTheRuntimeNamingFileAndLine) {
    auto options = test::fixtureOptions("broken");
    try {
        Runtime runtime(options);
        FAIL() << "the runtime started on broken art";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find(".svg:"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace fr
