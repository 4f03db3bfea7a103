/*
 * Keeps one table of which close-ups repeat which hall parts, used both for the starting picture
 * and for every later change made through inView.
 */
#include "views.h"

#include <vector>

#include "names.h"

namespace fr::level15 {

namespace {

struct View {
    std::string hallPart;
    std::string copy;
    std::vector<int> scenes;
};

const std::vector<View>& views() {
    // A copy may have another name than its hall part: "it1" is "niche_mc" at the root.
    static const std::vector<View> table = {
        {"stick_mc", "stick_mc", {Pillar, Root}},
        {"it1", "niche_mc", {Root}},
        {"mirror_mc", "mirror_mc", {Root}},
        {"it3", "statue_mc", {Root}},
        {"beam_mc", "beam_mc", {Pillar, LeftColumn}},
        {"hole_mc", "hole_mc", {Pillar, LeftColumn}},
        {"gate_mc", "gate_mc", {Pillar, CaveTop, Statues}},
    };
    return table;
}

}  // namespace

// For "beam_mc" this adds the hall's part, then the copies in Pillar and LeftColumn; a name
// without a row adds the hall's part alone.
Parts inView(std::initializer_list<std::string> hallParts, Parts also) {
    for (const std::string& name : hallParts) {
        also.push_back(in(Hall, name));
        for (const View& v : views())
            if (v.hallPart == name)
                for (int scene : v.scenes) also.push_back(in(scene, v.copy));
    }
    return also;
}

void startViews(Scene& hall) {
    for (const View& v : views())
        for (int scene : v.scenes) hall.show(in(scene, v.copy), hall.part(in(Hall, v.hallPart)).visible);
}

}  // namespace fr::level15
