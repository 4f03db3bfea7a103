#pragma once
// A number wheel on a book's spine: each tap turns it on by one, from 9 back to 0.
#include "fr/Scene.h"

namespace fr::level01 {

class scene01_7_wheel : public PuzzleClip {
public:
    int no = 0;

    void setup() override;

private:
    void turn();
};

}  // namespace fr::level01
