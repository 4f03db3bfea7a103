// The chest's nine-tile picture: the tiles stay put and trade their pictures. Tap one to
// select it and another to swap the two pictures; a tile showing its own picture is marked.
#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/CloseUp.h"
#include "fr/Numbered.h"
#include "fr/Random.h"
#include "fr/SwapBoard.h"
#include "fr/TextField.h"
#include "scene10_3.h"

namespace fr::level10 {

namespace {
constexpr Numbered kTiles{"q", 1, 9};
}  // namespace

class scene10_3_puzzle_286 : public CloseUp {
public:
    scene10_3_puzzle_286();
    void setup() override;

private:
    Clip& tile(int k) const { return clip(kTiles[k]); }
    void deal();
    void check();

    SwapBoard board;  // the picture each tile shows
};

FR_CLASS(scene10_3_puzzle_286, "close_bt", "txt", "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "q1/sel_mc",
         "q1/select_mc", "q2/sel_mc", "q2/select_mc", "q3/sel_mc", "q3/select_mc", "q4/sel_mc", "q4/select_mc",
         "q5/sel_mc", "q5/select_mc", "q6/sel_mc", "q6/select_mc", "q7/sel_mc", "q7/select_mc", "q8/sel_mc",
         "q8/select_mc", "q9/sel_mc", "q9/select_mc");

scene10_3_puzzle_286::scene10_3_puzzle_286()
    : board(kTiles.count(), {.mark = [this](int k, bool on) { tile(k).child("sel_mc").visible = on; }}) {}

void scene10_3_puzzle_286::setup() {
    CloseUp::setup();
    text("txt").text = "";
    for (int k : kTiles) {
        Clip& t = tile(k);
        t.gotoAndStop(k);
        t.child("sel_mc").visible = false;
        t.child("select_mc").visible = false;
        makeButton(t, [this, k] {
            playSound("click_puzzle_btn");
            board.tap(k);
            check();
        });
    }
    deal();
}

// Every exchange swaps two different tiles, so the dealt picture is never whole. The deal
// is quiet and tests nothing until it ends: the level is still being built.
void scene10_3_puzzle_286::deal() {
    for (int k : kTiles) {
        int r = Random::game().between(1, kTiles.count());
        if (r == k) r = k == kTiles.count() ? 1 : k + 1;
        board.tap(k);
        board.tap(r);
    }
    check();
}

void scene10_3_puzzle_286::check() {
    for (int k : kTiles) {
        tile(k).gotoAndStop(board.pieceAt(k));
        tile(k).child("select_mc").visible = board.pieceAt(k) == k;
    }
    if (!board.solved()) return;
    for (int k : kTiles) tile(k).lockTaps();
    scene<scene10_3>().winPuzzle();
}

}  // namespace fr::level10
