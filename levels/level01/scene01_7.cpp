/*
 * Once the wheels match, the answer is recorded, the bookcase scene is told through puzzleOk, and
 * only then is the bookcase shown again.
 */
#include "scene01_7.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene01_4.h"

namespace fr::level01 {

FR_CLASS(scene01_7, "q1", "q2", "q3", "q1/txt", "q2/txt", "q3/txt");

void scene01_7::setup() {
    wheels.arm(*this, {"q1", "q2", "q3"}, {.look = CyclicCounter::asText(), .right = {1, 2, 5}, .solved = [this] {
        passAnswer(SetBooks);
        level().playSound("ok");
        scene<scene01_4>(Bookcase).puzzleOk();
        level().showScene(Bookcase);
    }});
}

}  // namespace fr::level01
