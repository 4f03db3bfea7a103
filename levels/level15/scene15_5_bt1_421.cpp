/*
 * Registers the statue's class; its behaviour is all in the header.
 */
#include "scene15_5_bt1_421.h"

#include "fr/Classes.h"

namespace fr::level15 {

FR_CLASS(scene15_5_bt1_421);

}  // namespace fr::level15
