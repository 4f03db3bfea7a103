#pragma once
// What the phone's activity tells the game from its own thread, at any time, even before
// the runtime has started: the insets of the display cutout and the system bars, and
// whether the game holds the audio focus. Each message wakes the game's loop with an
// event; the runtime then reads the latest of each (RuntimeOptions::phoneSignals).
#include <SDL.h>

#include "fr/SafeArea.h"

namespace fr::phone {

void tellInsets(const Insets& insets);
// Held: the game may play its music. Lost: another app plays, and the music waits.
void tellAudioFocus(bool held);

Insets insets();
bool audioFocus();

// The type of the event that says the activity told something.
Uint32 event();

}  // namespace fr::phone
