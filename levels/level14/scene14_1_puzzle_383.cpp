#include "scene14_1_puzzle_383.h"

#include <string>
#include <vector>

#include "fr/Classes.h"
#include "fr/Random.h"
#include "scene14_1.h"

namespace fr::level14 {

FR_CLASS(scene14_1_puzzle_383, "q1", "q2", "q3", "q4", "q5", "q6", "h1", "h2", "h3", "h4", "h5", "h6");

namespace {
const std::vector<std::string> kColumns{"q1", "q2", "q3", "q4", "q5", "q6"};
const std::vector<std::string> kTapAreas{"h1", "h2", "h3", "h4", "h5", "h6"};
const std::vector<int> kRight{2, 3, 1, 2, 3, 1};
}  // namespace

void scene14_1_puzzle_383::setup() {
    for (const std::string& area : kTapAreas) clip(area).visible = false;
    columns.arm(*this, kColumns,
                {.first = 1, .last = 3, .look = CyclicCounter::asFrame(), .right = kRight, .tapAreas = kTapAreas,
                 // Tap 1 also lifts column 4, tap 3 column 6, tap 5 column 2.
                 .moves = {{0, 3}, {1}, {2, 5}, {3}, {1, 4}, {5}},
                 .solved = [this] {
                     for (const std::string& area : kTapAreas) clip(area).visible = false;
                     scene<scene14_1>().puzzleComplete();
                 }});
    deal();
}

// From the resting heights, a count of 5 to 14 and one tap less than that, each on a column
// drawn from 1 to 6. A deal that lands back at rest is dealt again: the columns must not be
// solved before the player has set the stones.
void scene14_1_puzzle_383::deal() {
    do {
        for (size_t k = 0; k < kRight.size(); ++k) columns.set(k, kRight[k]);
        int count = Random::game().between(5, 14);
        for (int press = 1; press < count; ++press) columns.move(size_t(Random::game().between(1, 6) - 1));
    } while (columns.isRight());
}

void scene14_1_puzzle_383::setupPuzzle() {
    for (const std::string& area : kTapAreas) clip(area).visible = true;
}

}  // namespace fr::level14
