#include "scene06_5.h"

#include "fr/Classes.h"
#include "names.h"

namespace fr::level06 {

FR_CLASS(scene06_5, "h1", "h2", "h3", "it1", "it2", "glow_mc", "down_mc");

void scene06_5::setup() {
    hide("h2");
    resetScene();
    reveal("h1", "find", {.show = {"h2", "down_mc"}, .hide = {"it1"}});
    reveal("h2", "find", {.show = {"h3"}, .hide = {"it2"}});
    // The eagle glows, and the box's second wheel comes out.
    reveal("h3", "ok", {.show = {"glow_mc", in(Box, "q2")}, .step = FindEagle});
}

void scene06_5::resetScene() {
    hide({"h2", "h3", "glow_mc", "down_mc"});
    show({"h1", "it1", "it2"});
}

}  // namespace fr::level06
