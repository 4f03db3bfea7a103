/*
 * Runs the bar room, from which arrows lead to the six close-ups, some held back until progress
 * earns them. Setting down the lit lantern shows goto3; the repaired switch calls turnOnLight,
 * which powers the bulbs; lightOk then lifts the darkness and shows goto5.
 */
#include "scene08_1.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene08_5.h"

namespace fr::level08 {

FR_CLASS(scene08_1, "goto1", "goto2", "goto3", "goto4", "goto5", "goto6", "gotoWin", "h1", "light_mc", "dark_mc",
         "lantern_mc");

void scene08_1::setup() {
    combine(Cigar, Lantern, LitLantern);
    hide({"light_mc", "lantern_mc", "goto5", "goto3", "gotoWin"});
    clip("dark_mc").gotoAndStop("dark");
    // The lit lantern set down in the dark shows the wall above it.
    use("h1", LitLantern, {.show = {"lantern_mc", "goto3"}, .frames = {{"dark_mc", "lit"}}, .step = SetLantern});
    arrow("goto1", CandleTable);
    arrow("goto2", PotTable);
    arrow("goto3", Switch);
    arrow("goto4", Bulbs, [this] { scene<scene08_5>(Bulbs).setupPuzzle(); });
    arrow("goto5", Bottles);
    arrow("goto6", Door);
    exit();
}

void scene08_1::turnOnLight() {
    show("light_mc");
    scene<scene08_5>(Bulbs).turnOnPuzzle();
}

void scene08_1::lightOk() {
    show("goto5");
    hide("dark_mc");
}

}  // namespace fr::level08
