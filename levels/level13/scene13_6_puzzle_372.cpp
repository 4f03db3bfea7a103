// The coin grid: a slab next to the gap slides into it; nine coins on the two diagonals,
// an X, open the stone door. Dealt as the level is built, never already an X.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Random.h"
#include "scene13_6.h"

namespace fr::level13 {

class scene13_6_puzzle_372 : public CloseUp {
public:
    void setup() override;

private:
    enum Slab { Empty = 1, Coin, Gap };
    static constexpr int kSide = 5;

    void deal();
    void slide(int a, int b);
    bool formsX() const;
    void show(int a, int b, int value);
    Clip& cell(int a, int b) const { return clip("q" + std::to_string(a) + std::to_string(b)); }
    int& no(int a, int b) { return cells[size_t((a - 1) * kSide + b - 1)]; }
    int no(int a, int b) const { return cells[size_t((a - 1) * kSide + b - 1)]; }

    std::array<int, kSide * kSide> cells{};
    int selected_i = 0, selected_j = 0;  // the gap's line and place
};

FR_CLASS(scene13_6_puzzle_372, "q11", "q12", "q13", "q14", "q15", "q21", "q22", "q23", "q24", "q25", "q31", "q32", "q33",
         "q34", "q35", "q41", "q42", "q43", "q44", "q45", "q51", "q52", "q53", "q54", "q55", "q11/hit_mc", "q12/hit_mc",
         "q13/hit_mc", "q14/hit_mc", "q15/hit_mc", "q21/hit_mc", "q22/hit_mc", "q23/hit_mc", "q24/hit_mc", "q25/hit_mc",
         "q31/hit_mc", "q32/hit_mc", "q33/hit_mc", "q34/hit_mc", "q35/hit_mc", "q41/hit_mc", "q42/hit_mc", "q43/hit_mc",
         "q44/hit_mc", "q45/hit_mc", "q51/hit_mc", "q52/hit_mc", "q53/hit_mc", "q54/hit_mc", "q55/hit_mc", "close_bt");

void scene13_6_puzzle_372::setup() {
    CloseUp::setup();
    for (int a = 1; a <= kSide; ++a)
        for (int b = 1; b <= kSide; ++b) {
            Clip& c = cell(a, b);
            c.hitArea = &c.child("hit_mc");
            makeButton(c, [this, a, b] { slide(a, b); });
        }
    deal();
}

void scene13_6_puzzle_372::deal() {
    // A deal that is an X already would open the door before the player saw the grid.
    do {
        std::vector<int> undrawn;  // cells by reading order, from 0
        for (int i = 0; i < kSide * kSide; ++i) undrawn.push_back(i);
        cells.fill(Empty);
        for (int n = 0; n < 9; ++n) cells[size_t(Random::game().takeOne(undrawn))] = Coin;
        int gap = undrawn.front();
        cells[size_t(gap)] = Gap;
        selected_i = gap / kSide + 1;
        selected_j = gap % kSide + 1;
    } while (formsX());
    for (int a = 1; a <= kSide; ++a)
        for (int b = 1; b <= kSide; ++b) show(a, b, no(a, b));
}

void scene13_6_puzzle_372::slide(int a, int b) {
    playSound("stone_efx");
    if (std::abs(a - selected_i) + std::abs(b - selected_j) != 1) return;
    show(selected_i, selected_j, no(a, b));
    show(a, b, Gap);
    selected_i = a;
    selected_j = b;
    if (!formsX()) return;
    scene<scene13_6>().winPuzzle();
    for (int i = 1; i <= kSide; ++i)
        for (int j = 1; j <= kSide; ++j) cell(i, j).lockTaps();
}

bool scene13_6_puzzle_372::formsX() const {
    for (int a = 1; a <= kSide; ++a)
        if (no(a, a) != Coin || no(a, kSide + 1 - a) != Coin) return false;
    return true;
}

void scene13_6_puzzle_372::show(int a, int b, int value) {
    no(a, b) = value;
    cell(a, b).gotoAndStop(value);
}

}  // namespace fr::level13
