/*
 * A timer tied to the clip's life takes the notice off its parent, if any.
 */
#include "fr/FreeTip.h"

#include "fr/Classes.h"
#include "fr/Stage.h"

namespace fr {

FR_CLASS(FreeTip);

void FreeTip::setup() {
    Stage::current()->setTimer(kShowMs, false, [this] {
        if (parent()) parent()->removeChild(*this);
    }, life());
}

}  // namespace fr
