#include "scene01_7.h"

#include "fr/Classes.h"
#include "names.h"
#include "scene01_4.h"
#include "scene01_7_wheel.h"

namespace fr::level01 {

FR_CLASS(scene01_7, "q1", "q2", "q3");

namespace {

constexpr int kCode[3] = {1, 2, 5};

}  // namespace

void scene01_7::setup() { gotoAndStop(1); }

void scene01_7::check() {
    for (int k = 0; k < 3; ++k)
        if (get<scene01_7_wheel>("q" + std::to_string(k + 1)).no != kCode[k]) return;
    passAnswer(SetBooks);
    level().playSound("ok");
    scene<scene01_4>(Bookcase).puzzleOk();
    for (int k = 0; k < 3; ++k) get<scene01_7_wheel>("q" + std::to_string(k + 1)).lockTaps();
    level().showScene(Bookcase);
}

}  // namespace fr::level01
