/*
 * Turns off pointer input for the mark and its children.
 */
#include "fr/ok_mc.h"

#include "fr/Classes.h"

namespace fr {

FR_CLASS(ok_mc);

void ok_mc::setup() {
    mouseEnabled = false;
    mouseChildren = false;
}

}  // namespace fr
