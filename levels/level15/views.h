#pragma once
// Close-ups that have a corner of the hall in view show its changes too: the stick taken, the
// niche open, the sunlight on the root, the dug hole, the statue on the slab, the open gate.
#include <initializer_list>
#include <string>

#include "fr/Scene.h"

namespace fr::level15 {

// `also`, then each of the hall's parts with its copies in the close-ups that show it.
Parts inView(std::initializer_list<std::string> hallParts, Parts also = {});
// Every copy shown or hidden as its hall part stands; the hall's setup calls it.
void startViews(Scene& hall);

}  // namespace fr::level15
