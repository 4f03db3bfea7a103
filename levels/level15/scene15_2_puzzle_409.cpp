// The pillar's sum grid: ten stone tiles in a triangle, each turning 1 to 5 and round again;
// every small triangle's number is the sum its three corner tiles must make, green once met.
#include <array>
#include <string>

#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/CyclicCounter.h"
#include "fr/TextField.h"
#include "scene15_2.h"

namespace fr::level15 {

class scene15_2_puzzle_409 : public CloseUp {
public:
    void setup() override;

private:
    void check();

    CyclicCounter tiles;
};

FR_CLASS(scene15_2_puzzle_409, "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "q10", "txt1", "txt2", "txt3",
         "txt4", "txt5", "txt6", "txt7", "txt8", "txt9", "sum1", "sum2", "sum3", "sum4", "sum5", "sum6", "sum7", "sum8",
         "sum9", "close_bt");

namespace {
struct Sum {
    std::array<size_t, 3> tiles;  // indexes of q1..q10
    int target;
};
// The triangles of the grid, by the tiles at their corners; txt1 to txt9 in this order.
constexpr std::array<Sum, 9> kSums{{
    {{0, 1, 2}, 12},
    {{1, 2, 4}, 13},
    {{1, 3, 4}, 13},
    {{2, 4, 5}, 11},
    {{3, 4, 7}, 10},
    {{4, 5, 8}, 10},
    {{3, 6, 7}, 7},
    {{4, 7, 8}, 9},
    {{5, 8, 9}, 8},
}};
constexpr std::uint32_t kMet = 0x00ff00;
constexpr std::uint32_t kNotMet = 0x47210c;
}  // namespace

void scene15_2_puzzle_409::setup() {
    CloseUp::setup();
    std::vector<std::string> names;
    for (int k = 1; k <= 10; ++k) names.push_back("q" + std::to_string(k));
    tiles.arm(*this, names, {.first = 1, .last = 5, .look = CyclicCounter::asFrame(), .turned = [this](size_t) {
                                 check();
                             }});
    check();
}

void scene15_2_puzzle_409::check() {
    bool all = true;
    for (size_t s = 0; s < kSums.size(); ++s) {
        int sum = 0;
        for (size_t t : kSums[s].tiles) sum += tiles.value(t);
        bool met = sum == kSums[s].target;
        text("txt" + std::to_string(s + 1)).format.color = met ? kMet : kNotMet;
        // A met sum's green reads on a dark plaque, an unmet one's ink on parchment.
        clip("sum" + std::to_string(s + 1)).gotoAndStop(met ? "met" : "unmet");
        all = all && met;
    }
    if (!all) return;
    tiles.lock();
    scene<scene15_2>().winPuzzle();
}

}  // namespace fr::level15
