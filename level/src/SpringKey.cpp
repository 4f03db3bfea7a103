/*
 * Stops a clip at its frame 1 until pressKey plays "pressed".
 */
#include "fr/SpringKey.h"

#include "fr/Clip.h"

namespace fr {

void springKey(Clip& key) {
    key.addFrameScript(1, [&key] { key.stop(); });
}

void pressKey(Clip& key) { key.gotoAndPlay("pressed"); }

}  // namespace fr
