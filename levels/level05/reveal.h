#pragma once
// Looking behind something in this room: the tap sounds "find", the hotspot hides and
// what it hid shows.
#include <string>

#include "fr/Scene.h"

namespace fr::level05 {

inline void reveal(Scene& scene, const std::string& hotspot, Change change) {
    scene.onTapOf(hotspot, [&scene, hotspot, change = std::move(change)] {
        scene.playSound("find");
        scene.hide(hotspot);
        scene.apply(change);
    });
}

}  // namespace fr::level05
