#include "scene03_5.h"

#include "fr/Classes.h"

namespace fr {

FR_CLASS(scene03_5, "h1", "it1");

void scene03_5::setup() {
    ok = false;
    hide("it1");
    onTapOf("h1", [this] {
        if (!useItem(5)) return;
        hide("h1");
        show("it1");
        showIn(0, "kruk_mc");
        ok = true;
        level().passAnswer(5);
    });
}

}  // namespace fr
