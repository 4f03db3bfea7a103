// The statue's eyes: each tap turns an eye to its next symbol, seven round; the plinth's
// three symbols lock them and open the statue.
#include "fr/Classes.h"
#include "fr/CyclicCounter.h"
#include "scene13_2.h"

namespace fr::level13 {

class scene13_2_puzzle_mc_358 : public PuzzleClip {
public:
    void setup() override {
        eyes.arm(*this, {"q1", "q2", "q3"}, {.first = 1, .last = 7, .look = CyclicCounter::asFrame(), .right = {3, 2, 6},
                                             .solved = [this] {
                                                 clip("h1").visible = false;
                                                 scene<scene13_2>().winPuzzle();
                                             }});
    }

private:
    CyclicCounter eyes;
};

FR_CLASS(scene13_2_puzzle_mc_358, "q1", "q2", "q3", "h1");

}  // namespace fr::level13
