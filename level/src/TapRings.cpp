/*
 * Rings the parts of the current scene that a tap would reach, once a press has been held for
 * kHoldMs. arm hooks press and release on the level; the press starts a timer, and its firing
 * calls show. show gathers the parts, draws their rings as one SVG picture and adds it to the
 * level as a child named kName. clear and ringed find the rings again by that name, so no pointer
 * to them is kept.
 */
#include "fr/TapRings.h"

#include <algorithm>
#include <sstream>
#include <tuple>

#include "fr/Art.h"
#include "fr/Runtime.h"
#include "fr/Stage.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

bool answersTaps(const DisplayObject& o) {
    return o.listens(Pointer::Tap) || o.listens(Pointer::Press) || o.listens(Pointer::Release);
}

// An object counts as inside itself, and a null object, such as a point with no target, is inside
// nothing.
bool inside(const DisplayObject* o, const DisplayObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Whether a tap somewhere on the part reaches it: the topmost object there is the part or
// inside it, and nothing locked on the way up stops the tap first.
bool reached(Stage& stage, DisplayObject& part) {
    Box b = part.stageBounds();
    // Cut to the part of the box that is on the stage. A part wholly outside leaves an empty range
    // and counts as out of reach.
    const double x0 = std::max(0.0, b.x), y0 = std::max(0.0, b.y);
    const double x1 = std::min(Stage::kWidth, b.x + b.w), y1 = std::min(Stage::kHeight, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            // The 7 by 7 points run from 2% to 98% of each side, which keeps them off the edges: a
            // side from 0 to 100 is tried at 2, 18, 34, 50, 66, 82 and 98.
            Point p{x0 + (x1 - x0) * (0.02 + 0.96 * i / kSteps), y0 + (y1 - y0) * (0.02 + 0.96 * j / kSteps)};
            DisplayObject* target = stage.targetAt(p);
            if (!inside(target, part)) continue;
            bool stopped = false;
            // The walk ends at the part because inside has just found it among the target's
            // ancestors. The part's own lock is not looked at here; collect tests it first.
            for (DisplayObject* o = target; o != &part; o = o->parent()) stopped = stopped || o->tapsLocked();
            if (!stopped) return true;
        }
    }
    return false;
}

void collect(Stage& stage, Clip& clip, std::vector<DisplayObject*>& out) {
    for (size_t i = 0; i < clip.numChildren(); ++i) {
        DisplayObject& child = clip.childAt(i);
        // A hidden child takes its whole subtree out of the search.
        if (!child.shown()) continue;
        if (answersTaps(child) && !child.tapsLocked() && reached(stage, child)) out.push_back(&child);
        // Descends even when the clip itself was added, so a clip and a part within it can each
        // get a ring.
        if (auto* inner = dynamic_cast<Clip*>(&child)) collect(stage, *inner, out);
    }
}

// One soft ring a part, in the bands of the hint pictures' rings.
std::string ringsArt(const std::vector<DisplayObject*>& parts) {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" height=\"540\">";
    for (const DisplayObject* part : parts) {
        const Box b = part->stageBounds();
        const Point c = b.centre();
        // Half the box plus a margin of 10, but at least 26 so that small parts stay easy to see:
        // a 100 by 20 part gets radii 60 and 26.
        const double rx = std::max(26.0, b.w / 2 + 10), ry = std::max(26.0, b.h / 2 + 10);
        // Widest first, since later strokes cover earlier ones. What stays in view is a white core
        // 5 wide, a dark band of 2 on each side of it and a faint white edge of 2.5.
        for (const auto& [width, colour, opacity] : {std::tuple{14, "#ffffff", 0.35}, std::tuple{9, "#2e2118", 0.9},
                                                     std::tuple{5, "#ffffff", 1.0}})
            svg << "<ellipse cx=\"" << c.x << "\" cy=\"" << c.y << "\" rx=\"" << rx << "\" ry=\"" << ry
                << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << width << "\" stroke-opacity=\""
                << opacity << "\"/>";
    }
    svg << "</svg>";
    return svg.str();
}

// The rings on screen, and the paths in their scene of the parts they ring.
class RingsClip : public Clip {
public:
    std::vector<std::string> parts;
};

RingsClip* shownRings(const Clip& level) {
    for (size_t i = 0; i < level.numChildren(); ++i)
        if (level.childAt(i).name == TapRings::kName) return dynamic_cast<RingsClip*>(&level.childAt(i));
    return nullptr;
}

// Names are put in front while walking up, and the scene's own name is left out: hint_mc within
// goto1 gives "goto1/hint_mc".
std::string pathIn(const Clip& scene, const DisplayObject& part) {
    std::string path = part.name;
    for (const Clip* p = part.parent(); p && p != &scene; p = p->parent()) path = p->name + "/" + path;
    return path;
}

}  // namespace

std::vector<DisplayObject*> TapRings::tappable(Clip& scene) {
    std::vector<DisplayObject*> out;
    if (scene.shown()) collect(Runtime::get().stage(), scene, out);
    return out;
}

void TapRings::show(simpleLevel& level) {
    // shownRings stops at the first child with the name, so an old set must go before a new one is
    // added.
    clear(level);
    const std::vector<DisplayObject*> parts = tappable(level.returnScene(level.current));
    std::vector<ArtFault> faults;
    auto art = ArtLibrary::parse(kName, ringsArt(parts), faults);
    if (!art || !faults.empty()) throw ArtError(faults.empty() ? "the tap rings cannot be drawn" : faults[0].message());
    auto rings = std::make_unique<RingsClip>();
    rings->build(std::move(art));
    // Stored as text now, so ringed can answer later without touching parts that may have changed
    // or gone.
    for (const DisplayObject* part : parts) rings->parts.push_back(pathIn(level.returnScene(level.current), *part));
    rings->name = kName;
    // The rings lie over the parts they mark and must not become the target of a tap meant for one
    // of them.
    rings->mouseEnabled = false;
    Clip& shown = level.addChild(std::move(rings));
    // Tied to the life of the rings and not of the level: clear may remove them before the time is
    // up, and the captured reference would then be stale.
    Runtime::get().stage().setTimer(kShownMs, false, [&level, &shown] { level.removeChild(shown); }, shown.life());
}

void TapRings::clear(simpleLevel& level) {
    if (DisplayObject* old = shownRings(level)) level.removeChild(*old);
}

std::vector<std::string> TapRings::ringed(const simpleLevel& level) {
    const RingsClip* rings = shownRings(level);
    return rings ? rings->parts : std::vector<std::string>{};
}

void TapRings::arm(simpleLevel& level) {
    // The id of the waiting timer, or 0 for none. It is shared because both handlers and the
    // timer's callback read or reset it after arm has returned.
    auto hold = std::make_shared<int>(0);
    level.on(Pointer::Press, [&level, hold](PointerEvent& e) {
        // The next touch puts the rings away: they told of the screen as it was.
        clear(level);
        if (!main::inst || !main::inst->showTappable) return;
        // A press on the interface, outside the current scene, starts no wait.
        if (!inside(e.target, level.returnScene(level.current))) return;
        Stage& stage = Runtime::get().stage();
        // A second press before any release starts the wait afresh instead of leaving two timers
        // running.
        if (*hold) stage.clearTimer(*hold);
        *hold = stage.setTimer(kHoldMs, false, [&level, hold] {
            *hold = 0;
            // The held press was for the rings: its release taps nothing.
            Runtime::get().stage().cancelTap();
            show(level);
        }, level.life());
    });
    level.on(Pointer::Release, [hold](PointerEvent&) {
        // A release before kHoldMs is an ordinary tap, so the rings are called off. Once the timer
        // has fired the id is already 0.
        if (*hold) Runtime::get().stage().clearTimer(*hold);
        *hold = 0;
    });
}

}  // namespace fr
