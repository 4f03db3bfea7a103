/*
 * The pulley starts empty with ok false; using the tackle on h1 sets it.
 */
#include "scene03_5.h"

#include "fr/Classes.h"
#include "names.h"

namespace fr::level03 {

FR_CLASS(scene03_5, "h1", "it1");

void scene03_5::setup() {
    ok = false;
    hide("it1");
    use("h1", Tackle, {.show = {"it1"}, .step = HangTackle, .then = [this] { ok = true; }});
}

}  // namespace fr::level03
