#include "scene09_3_puzzle_257.h"

#include <vector>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "fr/Random.h"
#include "scene09_3.h"

namespace fr::level09 {

FR_CLASS(scene09_3_puzzle_257, "clock1", "clock2", "clock3", "clock1/arrow_m", "clock1/arrow_h", "clock2/arrow_m",
         "clock2/arrow_h", "clock3/arrow_m", "clock3/arrow_h", "g1", "g2", "g3", "h1", "h2", "h3");
// The hatch opens only on the clocks set: a tap area that opened it untested would hand out
// the map piece again and again.
FR_ART_RULE(scene09_3_puzzle_257, [](const Symbol& art) {
    std::vector<ArtFault> faults;
    if (int i = art.childIndex("hw"); i >= 0)
        faults.push_back({art.file, art.children[size_t(i)].line, "the dials open the hatch only when set: no \"hw\""});
    return faults;
});

namespace {
constexpr int kSteps = 96;  // twelve hours in eighths
constexpr Numbered kClocks{"clock", 1, 3};
constexpr Numbered kTurns{"h", 1, 3};   // each clock's turn button
constexpr Numbered kGreens{"g", 1, 3};  // each clock's light at twelve
}  // namespace

void scene09_3_puzzle_257::setup() {
    for (int k : kClocks) {
        Clip& button = clip(kTurns[k]);
        button.visible = false;
        makeButton(button, [this, k] { turn(k); });
        clip(kGreens[k]).visible = false;
    }
    clip("clock1").clip("arrow_m").visible = false;
    currentTime_m.fill(0);
    // Each move keeps the three times summing to twelve o'clock, so every mix can be undone.
    Random& random = Random::game();
    int moves = random.between(15, 34);
    for (int i = 0; i < moves; ++i) move(random.between(1, 3));
    draw();
}

void scene09_3_puzzle_257::activatePuzzle() {
    clip("clock1").clip("arrow_m").visible = true;
    for (int k : kTurns) clip(kTurns[k]).visible = true;
}

void scene09_3_puzzle_257::move(int clock) {
    int next = clock % 3;  // the clock after it, from 0
    currentTime_m[size_t(clock - 1)] = (currentTime_m[size_t(clock - 1)] + 1) % kSteps;
    currentTime_m[size_t(next)] = (currentTime_m[size_t(next)] + kSteps - 1) % kSteps;
}

void scene09_3_puzzle_257::draw() {
    for (int k : kClocks) {
        int t = currentTime_m[size_t(k - 1)];
        Clip& clock = clip(kClocks[k]);
        clock.clip("arrow_m").rotation = (t % 8) * 45.0;
        clock.clip("arrow_h").rotation = (t / 8) * 30.0 + (t % 8) * 3.75;
        clip(kGreens[k]).visible = t == 0;
    }
}

void scene09_3_puzzle_257::turn(int clock) {
    playSound("click_puzzle_btn");
    move(clock);
    draw();
    if (currentTime_m != std::array<int, 3>{0, 0, 0}) return;
    for (int k : kTurns) clip(kTurns[k]).visible = false;
    scene<scene09_3>().winPuzzle();
}

}  // namespace fr::level09
