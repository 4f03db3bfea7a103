// The safe's light grid: the red button starts a run, then each cell lights when tapped as
// it blinks, one cell drawn at a time from those still dark; a wrong cell darkens them all.
#include <vector>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Numbered.h"
#include "fr/Random.h"
#include "scene05_8.h"

namespace fr::level05 {

namespace {
constexpr Numbered kCells{"q", 1, 9};
}  // namespace

class scene05_8_puzzle_152 : public CloseUp {
public:
    void setup() override;

private:
    void tapCell(int n);
    void startRun();
    void blinkNext();
    void endRun();
    // A cell stands dark or lit; played from lit, it blinks ringed until it is stopped.
    Clip& cell(int n) const { return clip(kCells[n]); }

    static constexpr int kRed = 6;
    std::vector<int> allArr;  // cells still to light, ascending
    int nextQ = -1;
    int startedFrom = -1;
};

FR_CLASS(scene05_8_puzzle_152, "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "close_bt");

void scene05_8_puzzle_152::setup() {
    CloseUp::setup();
    for (int n : kCells) makeButton(cell(n), [this, n] { tapCell(n); });
    endRun();
}

void scene05_8_puzzle_152::tapCell(int n) {
    playSound("click_puzzle_btn");
    if (startedFrom < 0) {
        if (n == kRed) return startRun();
        return cell(n).gotoAndPlay("lit");
    }
    if (n != nextQ) return endRun();
    cell(n).gotoAndStop("lit");
    if (!allArr.empty()) return blinkNext();
    visible = false;
    scene<scene05_8>().winPuzzle();
}

void scene05_8_puzzle_152::startRun() {
    // A cell tapped before the run still blinks: it would stand beside the one to tap.
    for (int n : kCells) cell(n).gotoAndStop("dark");
    cell(kRed).gotoAndStop("lit");
    startedFrom = kRed;
    allArr = {1, 2, 3, 4, 5, 7, 8, 9};
    blinkNext();
}

void scene05_8_puzzle_152::blinkNext() {
    nextQ = Random::game().takeOne(allArr);
    cell(nextQ).gotoAndPlay("lit");
}

void scene05_8_puzzle_152::endRun() {
    allArr = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    nextQ = -1;
    startedFrom = -1;
    for (int n : kCells) cell(n).gotoAndStop("dark");
}

}  // namespace fr::level05
