// The control room's dials: the mix drawn as the level is built, and every clock drawn with
// its minute hand on the eighth of the hour and its hour hand between the hours.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameFixture.h"
#include "fr/LevelCommands.h"
#include "fr/simpleLevel.h"
#include "names.h"

namespace fr::level09 {
namespace {

// The rotations expected of one clock's hands, in degrees, and whether its light at twelve shows.
struct Hands {
    double minute, hour;
    bool lit;
};

struct Case {
    const char* what;
    std::string script;
    Hands clocks[3];
};

// Each copy starts with a space, so the result can follow "random 0" directly.
std::string repeat(const std::string& u, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += " " + u;
    return out;
}

// The turn buttons stay hidden until the minute hand is fitted, so a script must fetch and fit it
// before tapping one.
const std::string kFitHand =
    "tap level/scene09_1/goto1\ntap level/scene09_2/h1\ntap level/scene09_2/h2\ntap level/ui/back_bt\n"
    "tap level/scene09_1/goto2\nselect 1\ntap level/scene09_3/h1\n";

// The first random number sets the count of moves, 0 giving 15 and 0.99 giving 34; each later one
// picks a clock, 0.1, 0.5 and 0.9 meaning 1, 2 and 3. One move on each clock cancels out. A clock
// at 93 has its minute hand at 93 % 8 = 5 eighths, 225 degrees, and its hour hand at 11 * 30 + 5 *
// 3.75 = 348.75.
TEST(Level09, DialsShowTheirMixAndTheirTurns) {
    const Case cases[] = {
        {"four rounds undone, then the third clock three times: 93, 0, 3",
         "random 0" + repeat("0.1 0.5 0.9", 4) + repeat("0.9", 3) + "\nlevel 9\nframes 1\n",
         {{225, 348.75, false}, {0, 0, true}, {135, 11.25, false}}},
        {"the most moves, all on the second clock: 0, 34, 62",
         "random 0.99" + repeat("0.5", 34) + "\nlevel 9\nframes 1\n",
         {{0, 0, true}, {90, 127.5, false}, {270, 232.5, false}}},
        {"mixed back to twelve, then the first turned: the second passes back to 95",
         "random 0" + repeat("0.1 0.5 0.9", 5) + "\nlevel 9\nframes 1\n" + kFitHand + "tap level/scene09_3/puzzle_mc/h1\n",
         {{45, 3.75, false}, {315, 356.25, false}, {0, 0, true}}},
    };
    for (const Case& c : cases) {
        test::ScriptedGame game;
        std::ostringstream err;
        ASSERT_EQ(game.playtest.run(c.script, "dials.play", err), 0) << c.what << ": " << err.str();
        Clip& dials = runningLevel()->returnScene(Dials).clip("puzzle_mc");
        for (int k = 1; k <= 3; ++k) {
            Clip& clock = dials.clip("clock" + std::to_string(k));
            const Hands& want = c.clocks[k - 1];
            // The rotation is set even while the first clock's minute hand is still hidden.
            EXPECT_DOUBLE_EQ(clock.clip("arrow_m").rotation, want.minute) << c.what << ", clock " << k;
            EXPECT_DOUBLE_EQ(clock.clip("arrow_h").rotation, want.hour) << c.what << ", clock " << k;
            EXPECT_EQ(dials.child("g" + std::to_string(k)).visible, want.lit) << c.what << ", clock " << k;
        }
    }
}

}  // namespace
}  // namespace fr::level09
