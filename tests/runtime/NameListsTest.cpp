// The art names a class lists held to the names its code looks up: each lookup credited to
// the nearest class on the way up that lists its path, one that none lists an error there.
#include <gtest/gtest.h>

#include "fr/Classes.h"

namespace fr {
namespace {

// A room with a plain board of pieces and an arrow of a class of its own, which holds a ring.
const char* kRoomArt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540">
  <rect id="h1" x="0" y="0" width="10" height="10" fill="#000"/>
  <g id="board"><rect id="q1" x="20" y="0" width="10" height="10" fill="#000"/></g>
  <g id="arrow" data-class="names_arrow"><rect id="ring" x="40" y="0" width="10" height="10" fill="#000"/></g>
</svg>)";

struct Room {
    Classes::StandIn room, arrow;
    std::unique_ptr<Clip> clip;
    Room(std::vector<std::string> roomNames, std::vector<std::string> arrowNames)
        : room("names_room", [] { return std::make_unique<Clip>(); }, std::move(roomNames)),
          arrow("names_arrow", [] { return std::make_unique<Clip>(); }, std::move(arrowNames)) {
        std::vector<ArtFault> faults;
        auto art = ArtLibrary::parse("names_room.svg", kRoomArt, faults);
        EXPECT_TRUE(faults.empty());
        clip = Classes::make("names_room", art);
    }
};

bool credited(const std::string& className, const std::string& name) {
    return Classes::credited().count({className, name}) != 0;
}

std::string lookupError(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const ArtError& e) {
        return e.what();
    }
    return "";
}

TEST(NameLists, ALookupIsCreditedToTheNearestClassOnTheWayUpThatListsItsPath) {
    const Classes::Watch watch;
    {
        Room room({"h1", "board", "board/q1", "arrow", "arrow/ring"}, {});
        room.clip->child("h1");
        room.clip->clip("board").child("q1");
        // The arrow's class lists no ring: the room's list, from the room down, holds it.
        room.clip->clip("arrow").child("ring");
        EXPECT_TRUE(credited("names_room", "board/q1"));
        EXPECT_TRUE(credited("names_room", "arrow/ring"));
        EXPECT_FALSE(credited("names_arrow", "ring"));
    }
    Room room({"arrow", "arrow/ring"}, {"ring"});
    room.clip->clip("arrow").child("ring");
    EXPECT_TRUE(credited("names_arrow", "ring"));
}

TEST(NameLists, ALookupNoListOnTheWayHoldsFailsThereNamingTheClassesAndTheName) {
    const Classes::Watch watch;
    Room room({"arrow"}, {});
    EXPECT_EQ(lookupError([&] { room.clip->child("h1"); }),
              "the code looks up \"h1\" in names_room, which its FR_CLASS list lacks");
    EXPECT_EQ(lookupError([&] { room.clip->clip("arrow").child("ring"); }),
              "the code looks up \"ring\" in names_arrow (\"arrow/ring\" in names_room), which no FR_CLASS list there names");
    // What the code placed itself is no name of the art.
    room.clip->addChild(std::make_unique<Clip>()).name = "tip";
    EXPECT_EQ(lookupError([&] { room.clip->child("tip"); }), "");
    // A name the art lacks is the art's fault, told as before.
    EXPECT_EQ(lookupError([&] { room.clip->child("h9"); }), "names_room has no child \"h9\"");
}

TEST(NameLists, UnwatchedLookupsAreNeitherHeldNorCredited) {
    Room room({"board"}, {});
    const std::set<Classes::Name> before = Classes::credited();
    EXPECT_EQ(lookupError([&] { room.clip->clip("board").child("q1"); }), "");
    EXPECT_EQ(lookupError([&] { room.clip->child("board"); }), "");
    EXPECT_EQ(Classes::credited(), before);
}

TEST(NameLists, ListedNamesNoLookupCreditedAreUnusedAndRecordsReadBack) {
    Room room({"h1", "board", "board/q1"}, {"ring"});
    const std::set<Classes::Name> used = {{"names_room", "h1"}, {"names_room", "board/q1"}};
    std::vector<Classes::Name> unused;
    for (auto& n : Classes::unused(used))
        if (n.className.rfind("names_", 0) == 0) unused.push_back(n);
    EXPECT_EQ(unused, (std::vector<Classes::Name>{{"names_arrow", "ring"}, {"names_room", "board"}}));

    EXPECT_EQ(Classes::fromText(Classes::toText(used)), used);
    for (const char* bad : {"names_room\n", "names_room h1 h2\n", " h1\n", "names_room \n"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Classes::fromText(std::string("names_room h1\n") + bad), std::invalid_argument);
    }
}

}  // namespace
}  // namespace fr
