/*
 * Holds what display objects share: place on the stage, visibility through the parents, and
 * pointer listeners. dispatch starts at the object it is called on and climbs the parents until
 * the event is stopped.
 */
#include "fr/DisplayObject.h"

#include <atomic>

#include "fr/Clip.h"

namespace fr {

namespace {
// Starts at 1 because on() uses 0 for a listener armed outside any setup.
std::atomic<std::uint64_t> nextSerial{1};
}

DisplayObject::DisplayObject() : life_(std::make_shared<int>(0)), serial_(nextSerial++) {}
DisplayObject::~DisplayObject() = default;

Matrix DisplayObject::globalMatrix() const {
    Matrix m = matrix();
    // Each parent's matrix goes on the left, so a point passes through the object's own matrix
    // first and the outermost last.
    for (const Clip* p = parent_; p; p = p->parent()) m = p->matrix() * m;
    return m;
}

bool DisplayObject::present() const { return !parent_ || parent_->hasPresent(*this); }

bool DisplayObject::shown() const {
    for (const DisplayObject* o = this; o; o = o->parent())
        if (!o->visible || !o->present()) return false;
    return true;
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shape) const {
    return hitsShape({sx, sy}, globalMatrix(), shape);
}

Box DisplayObject::stageBounds() const { return bounds(globalMatrix()); }

void DisplayObject::on(Pointer kind, Handler handler) {
    if (tapsLocked_) return;
    std::uint64_t armedBy = Clip::settingUp() ? Clip::settingUp()->serial() : 0;
    if (armedBy) {
        // Setup runs again on return to frame 1, and without this its listeners would pile up. It
        // also means that a second listener of one kind in the same setup replaces the first.
        std::erase_if(listeners_, [&](const Listener& l) { return l.kind == kind && l.armedBy == armedBy; });
    }
    listeners_.push_back({kind, std::move(handler), armedBy});
}

bool DisplayObject::listens(Pointer kind) const {
    for (const Listener& l : listeners_)
        if (l.kind == kind) return true;
    return false;
}

void DisplayObject::onTap(std::function<void()> handler) {
    on(Pointer::Tap, [h = std::move(handler)](PointerEvent&) { h(); });
}

void DisplayObject::dispatch(PointerEvent& event) {
    std::weak_ptr<void> alive = life();
    for (DisplayObject* o = this; o && !event.stopped; o = o->parent()) {
        event.currentTarget = o;
        // A handler may change the listeners or destroy the target; the copy outlives both, and
        // the life check below ends the climb before o is used again.
        auto handlers = o->listeners_;
        for (auto& l : handlers) {
            if (l.kind != event.kind) continue;
            l.handler(event);
            if (event.stopped) break;
        }
        if (alive.expired()) break;
        if (o->tapsLocked_) event.stopPropagation();
    }
}

DisplayObject* DisplayObject::findTarget(Point stage, const Matrix& global) {
    if (!visible || !mouseEnabled) return nullptr;
    return hitsShape(stage, global, true) ? this : nullptr;
}

}  // namespace fr
