#pragma once
// The game's sounds, each made from nothing but arithmetic.
#include "Synth.h"

namespace fr::synth {

Samples click();
Samples take();
Samples place();
Samples win();
Samples ok();
Samples woodenDoor();
Samples takeSomeItems();
Samples stoneGrinding();
Samples stoneDoor();
Samples metalScrape();
Samples openChest();
Samples stoneBroken();
Samples openDoor();
Samples screwdriver();
Samples leverSwitch();
Samples puzzleButton();
Samples buttonClick();
Samples morseBeep();
Samples shimmer();
Samples explosion();

// A calm track of whole bars whose end runs on into its beginning.
Samples music();

}  // namespace fr::synth
