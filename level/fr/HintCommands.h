#pragma once
// The playtest commands of the hint system.
#include "fr/Geometry.h"
#include "fr/Playtest.h"

namespace fr {

class DisplayObject;

// A moment a walkthrough names for a step's hint picture: "picture M [PATH]".
struct PictureMoment {
    int step = 0;                     // the step index, from 0
    DisplayObject* around = nullptr;  // what the picture rings, if anything

    // The stage box the ring goes around: what the object draws, found from its hit masks,
    // since the art's bounds can run wider than the ink (an arc's are reckoned loosely) and
    // the ring is to hug the piece it names. The masks are made here if no worker has made
    // them yet, so every replay rings the same box. Empty without an object.
    Box ringed() const;
};

// Reads a "picture" line against the running level; the reason when it is wrong.
std::string readPictureMoment(Playtest& playtest, const Playtest::Args& args, PictureMoment& out);

// "expect hint WINDOW M|none", "expect tips V ..." and "picture M [PATH]", which in a
// playtest only checks its step and object: the hint picture tool takes the picture.
void addHintCommands(Playtest& playtest);

}  // namespace fr
