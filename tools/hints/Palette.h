#pragma once
// Hint pictures are stored with a palette of at most 256 colours: flat art loses
// nothing a player can see, and a picture takes about a third of the room.
#include <SDL.h>

namespace fr::hints {

// An 8-bit copy of an opaque RGBA32 surface, its palette cut from the picture's own
// colours (median cut). The caller frees it; null when SDL cannot make it.
SDL_Surface* withPalette(const SDL_Surface* rgba);

}  // namespace fr::hints
