#pragma once
// The study: the door, the floor lamp, the desk with its lamp and globe, the bookcase.
// Its arrows come out one at a time as the professor's guide moves on.
#include "fr/Scene.h"

namespace fr::level01 {

class scene01_1 : public Scene {
public:
    void setup() override;
    // The welcome is over: the floor lamp's arrow.
    void showT1();
    // The bulb sits in its socket: on to the desk lamp.
    void showT2();
    // The lamp showed its code: on to the bookcase.
    void showT3();
    // The handle is taken: every arrow, and the way to the globe.
    void showT4();
};

}  // namespace fr::level01
