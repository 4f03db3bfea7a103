#pragma once
// The three dials: a turn button moves its clock on an eighth of an hour and the next clock
// back one; all three at twelve opens the hatch. Mixed once as the level is built.
#include <array>

#include "fr/Scene.h"

namespace fr::level09 {

class scene09_3_puzzle_257 : public PuzzleClip {
public:
    void setup() override;
    // The minute hand is fitted: the dials can be turned.
    void activatePuzzle();

private:
    void move(int clock);
    void draw();
    void turn(int clock);

    std::array<int, 3> currentTime_m{};  // eighths of an hour past twelve, 0 to 95
};

}  // namespace fr::level09
