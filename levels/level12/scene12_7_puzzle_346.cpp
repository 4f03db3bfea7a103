/*
 * Slides two coins along a drawn path, both at once for each arrow pressed. A press reads the
 * coins' positions from their clips, works out the new ones, writes them back and compares them
 * with the holes; on a match it tells scene12_7 that the lock is open. The clips hold the only
 * record of where the coins are, and the path's art decides where they may go.
 */
#include "scene12_7_puzzle_346.h"

#include <algorithm>

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "scene12_7.h"

namespace fr::level12 {

FR_CLASS(scene12_7_puzzle_346, "mc1", "mc2", "path_mc", "right_bt", "left_bt", "up_bt", "down_bt", "close_bt");

namespace {

struct Arrow {
    const char* button;
    scene12_7_puzzle_346::Way way;
    int dx, dy;
};
// Screen y grows downward, so Up is -1.
constexpr Arrow kArrows[] = {
    {"right_bt", scene12_7_puzzle_346::Way::Right, 1, 0},
    {"left_bt", scene12_7_puzzle_346::Way::Left, -1, 0},
    {"up_bt", scene12_7_puzzle_346::Way::Up, 0, -1},
    {"down_bt", scene12_7_puzzle_346::Way::Down, 0, 1},
};

constexpr const char* kCoins[] = {"mc1", "mc2"};

const Arrow& arrowOf(scene12_7_puzzle_346::Way way) {
    // The result is used without a check for the end, so every Way needs its row in kArrows.
    return *std::find_if(std::begin(kArrows), std::end(kArrows), [way](const Arrow& a) { return a.way == way; });
}

}  // namespace

void scene12_7_puzzle_346::setup() {
    CloseUp::setup();
    for (const Arrow& arrow : kArrows) {
        makeButton(clip(arrow.button), [this, way = arrow.way] { press(way); });
    }
}

scene12_7_puzzle_346::Coins scene12_7_puzzle_346::coins() const {
    Coins at;
    for (size_t k = 0; k < 2; ++k) {
        const DisplayObject& coin = child(kCoins[k]);
        // Fractions are cut off, and points are later compared for exact equality with the holes
        // and with each other.
        at[k] = {int(coin.x), int(coin.y)};
    }
    return at;
}

// Every point of the unit's way, ends included, lies on the drawn path; the points are the
// lock's own, tested where the lock lies on the screen.
bool scene12_7_puzzle_346::onPath(LockPoint from, int dx, int dy) const {
    const DisplayObject& path = child("path_mc");
    // With a unit of 50 this tests 51 points, so a gap in the middle of an edge stops the coin as
    // well.
    for (int d = 0; d <= coin_path::kUnit; ++d) {
        Point at = localToGlobal({double(from.x + dx * d), double(from.y + dy * d)});
        if (!path.hitTestPoint(at.x, at.y, true)) return false;
    }
    return true;
}

scene12_7_puzzle_346::Coins scene12_7_puzzle_346::moved(const Coins& from, Way way) const {
    const Arrow& arrow = arrowOf(way);
    Coins to = from;
    for (size_t k = 0; k < 2; ++k) {
        // The other coin's old place counts, not its new one, so the order of the loop does not
        // matter and two touching coins in line cannot both advance.
        const LockPoint& other = from[1 - k];
        bool blocked = other == LockPoint{from[k].x + arrow.dx * coin_path::kUnit, from[k].y + arrow.dy * coin_path::kUnit};
        if (!blocked && onPath(from[k], arrow.dx, arrow.dy))
            to[k] = {from[k].x + arrow.dx * coin_path::kUnit, from[k].y + arrow.dy * coin_path::kUnit};
    }
    return to;
}

void scene12_7_puzzle_346::press(Way way) {
    playSound("stone_efx");
    Coins now = moved(coins(), way);
    // The coins are placed before the test, so the winning press also shows them marked in their
    // holes.
    place(now);
    const auto& holes = coin_path::kHoles;
    if (!(now == holes || now == Coins{holes[1], holes[0]})) return;
    // With the arrows gone no further press can move the coins or win twice.
    for (const Arrow& arrow : kArrows) child(arrow.button).visible = false;
    scene<scene12_7>().winPuzzle();
}

void scene12_7_puzzle_346::place(const Coins& coins) {
    const auto& holes = coin_path::kHoles;
    for (size_t k = 0; k < 2; ++k) {
        Clip& coin = clip(kCoins[k]);
        coin.x = coins[k].x;
        coin.y = coins[k].y;
        // A coin on a hole is marked: it stays only when the other one is in too.
        coin.gotoAndStop(std::find(holes.begin(), holes.end(), coins[k]) != holes.end() ? "in_hole" : "off_hole");
    }
}

}  // namespace fr::level12
