/*
 * Keeps the wheel's number in no and its drawn copy in txt in step: setup zeroes both, and a tap
 * updates both before calling check().
 */
#include "scene01_7_wheel.h"

#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/TextField.h"
#include "scene01_7.h"

namespace fr::level01 {

FR_CLASS(scene01_7_wheel, "txt");

void scene01_7_wheel::setup() {
    makeButton(*this);
    no = 0;
    text("txt").text = "0";
    onTap([this] { turn(); });
}

void scene01_7_wheel::turn() {
    playSound("click_puzzle_btn");
    no = (no + 1) % 10;
    text("txt").text = std::to_string(no);
    scene<scene01_7>().check();
}

}  // namespace fr::level01
