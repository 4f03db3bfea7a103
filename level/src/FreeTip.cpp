/*
 * Takes a tip off its parent once kShowMs has passed since its setup.
 */
#include "fr/FreeTip.h"

#include "fr/Classes.h"
#include "fr/Runtime.h"

namespace fr {

FR_CLASS(FreeTip);

void FreeTip::setup() {
    Runtime::get().stage().setTimer(kShowMs, false, [this] {
        if (parent()) parent()->removeChild(*this);
    }, life());
}

}  // namespace fr
