/*
 * Two taps lead out, in order: h1 opens the cover, but only after scene04_5 has set canOpen by
 * cutting the wires; h2 then turns the valve, shows the open door and swaps the cabin's goto6 for
 * gotoWin.
 */
#include "scene04_7.h"

#include "fr/Classes.h"
#include "names.h"

namespace fr::level04 {

FR_CLASS(scene04_7, "h1", "h2", "it1", "it2", "door_mc", "loose_mc");

void scene04_7::setup() {
    hide({"it1", "it2", "h2", "door_mc", "loose_mc"});
    canOpen = false;
    // The valve turns once and stays open.
    Clip& valve = clip("it1");
    valve.addFrameScript(valve.totalFrames(), [&valve] { valve.stop(); });
    reveal("h1", "take_some_items", {.show = {"it1", "it2", "h2"}, .hide = {"loose_mc"}}, [this] { return canOpen; });
    reveal("h2", "stone_efx",
           {.show = {"door_mc", in(Cabin, "gotoWin")}, .hide = {in(Cabin, "goto6")}, .step = OpenCover,
            .then = [&valve] { valve.gotoAndPlay("turning"); }});
}

}  // namespace fr::level04
