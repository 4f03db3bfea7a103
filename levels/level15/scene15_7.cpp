/*
 * Keeps it1 and gotoWin hidden until enableWin shows them together with the hall's gate.
 */
#include "scene15_7.h"

#include "fr/Classes.h"
#include "names.h"

namespace fr::level15 {

FR_CLASS(scene15_7, "it1", "gotoWin");

void scene15_7::setup() {
    hide({"it1", "gotoWin"});
    exit();
}

void scene15_7::enableWin() {
    show({in(Hall, "gate_mc"), "it1", "gotoWin"});
}

}  // namespace fr::level15
