/*
 * Deals the tiles random quarter turns, then hands them to a cyclic counter that reports the
 * picture solved when all nine stand at 0.
 */
#include "scene06_6_puzzle_188.h"

#include <string>
#include <vector>

#include "fr/Classes.h"
#include "fr/Random.h"
#include "scene06_6.h"

namespace fr::level06 {

FR_CLASS(scene06_6_puzzle_188, "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9");

namespace {
const std::vector<std::string> kTiles{"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9"};
}

void scene06_6_puzzle_188::setup() {
    clip("q5").visible = false;
    for (size_t k = 0; k < kTiles.size(); ++k) {
        pos[k] = Random::game().between(0, 3);
        // A dealt 2, for example, hangs the tile at 180 degrees.
        clip(kTiles[k]).rotation = pos[k] * 90;
    }
}

void scene06_6_puzzle_188::enablePuzzle() {
    clip("q5").visible = true;
    // Upright as dealt is not yet solved: the picture is tested after a tap.
    tiles.arm(*this, kTiles,
              {.first = 0, .last = 3, .look = CyclicCounter::asTurn(90), .right = std::vector<int>(9, 0),
               .solved = [this] { scene<scene06_6>().puzzleOk(); }});
    // The counter takes over the dealt turns kept in pos, so its values agree with the angles the
    // player already sees.
    for (size_t k = 0; k < kTiles.size(); ++k) tiles.set(k, pos[k]);
}

}  // namespace fr::level06
