/*
 * Runs the clip tree on a clock of its own: advance() moves now_ forward and runs timers and
 * frames in order of time, while pointer, key and activation calls come in between. Callbacks are
 * run from copies, so they may add or clear entries as they go. settle() follows them to run
 * posted calls and waiting setups, and then frees what discard() was given, so an object removed
 * by a handler outlives that handler's own code.
 */
#include "fr/Stage.h"

#include <algorithm>
#include <cmath>

namespace fr {
namespace {
Stage* currentStage = nullptr;

bool alive(bool owned, const std::weak_ptr<void>& owner) { return !owned || !owner.expired(); }
// A weak_ptr that never had an owner compares equal to an empty one here, while an expired one
// still differs. That is how alive() keeps a callback without an owner and drops one whose owner
// has died.
bool isOwned(const std::weak_ptr<void>& owner) {
    return owner.owner_before(std::weak_ptr<void>{}) || std::weak_ptr<void>{}.owner_before(owner);
}
}  // namespace

Stage::Stage() : root_(std::make_unique<Clip>()) {
    root_->name = "stage";
    currentStage = this;
}

Stage::~Stage() {
    if (currentStage == this) currentStage = nullptr;
}

Stage* Stage::current() { return currentStage; }

void Stage::reset() {
    while (root_->numChildren() > 0) root_->removeChild(root_->childAt(root_->numChildren() - 1));
    timers_.clear();
    ticks_.clear();
    settled_.clear();
    posted_.clear();
    activate_.clear();
    deactivate_.clear();
    keys_.clear();
    pressedObject_ = overObject_ = nullptr;
    active_ = true;
    keepAwake_ = false;
    quit_ = false;
    discarded_.clear();
}

int Stage::setTimer(double ms, bool repeat, std::function<void()> fn, std::weak_ptr<void> owner) {
    int id = nextId_++;
    bool owned = isOwned(owner);
    SetupKey key = Clip::nextSetupKey();
    // An earlier timer with the same key is replaced. A key without a clip replaces nothing, so
    // such calls add up.
    if (key.clip) std::erase_if(timers_, [&](const Timer& t) { return t.key == key; });
    // A period of 0 marks a timer that runs once, so a repeating one gets at least 1 ms; that also
    // keeps advance() from running it endlessly at one moment.
    timers_.push_back({id, now_ + std::max(ms, 0.0), repeat ? std::max(ms, 1.0) : 0, std::move(fn), owner, owned, key});
    return id;
}

void Stage::clearTimer(int id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; }), timers_.end());
}

void Stage::delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<void> owner) {
    setTimer(seconds * 1000.0, false, std::move(fn), std::move(owner));
}

int Stage::onEnterFrame(std::function<void()> fn, std::weak_ptr<void> owner) {
    int id = nextId_++;
    bool owned = isOwned(owner);
    SetupKey key = Clip::nextSetupKey();
    if (key.clip) std::erase_if(ticks_, [&](const Tick& t) { return t.key == key; });
    ticks_.push_back({id, std::move(fn), owner, owned, key});
    return id;
}

void Stage::clearEnterFrame(int id) {
    ticks_.erase(std::remove_if(ticks_.begin(), ticks_.end(), [&](const Tick& t) { return t.id == id; }), ticks_.end());
}

void Stage::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

int Stage::onSettled(std::function<void()> fn, std::weak_ptr<void> owner) {
    int id = nextId_++;
    // Marked as owned whatever is passed: with an empty owner, alive() is false and the next
    // settle() drops the callback without running it.
    settled_.push_back({id, std::move(fn), owner, true, {}});
    return id;
}

void Stage::clearSettled(int id) { std::erase_if(settled_, [&](const Tick& t) { return t.id == id; }); }

// Runs the earliest timer due by `until`, if any.
bool Stage::runDueTimer(double until) {
    // Timers due at the same moment run in the order they were set, as ids only grow.
    auto it = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
        return a.due < b.due || (a.due == b.due && a.id < b.id);
    });
    if (it == timers_.end() || it->due > until) return false;
    now_ = std::max(now_, it->due);
    // The timer is copied, then moved on or erased, before its function runs: the function may set
    // or clear timers, which would leave `it` pointing nowhere.
    Timer t = *it;
    if (t.period > 0) it->due += t.period;
    else timers_.erase(it);
    if (alive(t.owned, t.owner)) t.fn();
    else clearTimer(t.id);
    settle();
    return true;
}

void Stage::advance(double ms) {
    double end = now_ + std::max(ms, 0.0);
    while (true) {
        // Frame times are counted from frames_ rather than added up, so rounding does not build
        // up, and timers due by a frame run before it. If kFrameMs were 40, advance(100) from zero
        // would run frames at 40 and 80 and leave now_ at 100.
        double nextFrame = double(frames_ + 1) * kFrameMs;
        if (runDueTimer(std::min(end, nextFrame))) continue;
        // The tolerance lets advanceFrames() reach its frame when rounding leaves `end` a hair
        // short of it.
        if (nextFrame > end + 1e-9) break;
        now_ = nextFrame;
        frames_++;
        frame();
    }
    now_ = end;
}

void Stage::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) advance(double(frames_ + 1) * kFrameMs - now_);
}

bool Stage::animating() const { return !ticks_.empty() || root_->anyPlaying() || root_->anyPending(); }

double Stage::untilDue() const {
    // -1 says that nothing is waiting; a timer already overdue counts as 0.
    double due = -1;
    if (animating()) due = double(frames_ + 1) * kFrameMs - now_;
    for (auto& t : timers_)
        if (due < 0 || t.due - now_ < due) due = std::max(0.0, t.due - now_);
    return due;
}

void Stage::frame() {
    settle();
    root_->advance();
    settle();
    // A tick added during this frame is not in the copy and waits for the next one; a tick cleared
    // by an earlier one is missed by the lookup below and skipped.
    auto ticks = ticks_;
    for (auto& t : ticks) {
        if (!alive(t.owned, t.owner)) {
            clearEnterFrame(t.id);
            continue;
        }
        bool still = std::any_of(ticks_.begin(), ticks_.end(), [&](const Tick& x) { return x.id == t.id; });
        if (still) t.fn();
        settle();
    }
}

void Stage::settle() {
    // Posted calls may post more, so the rounds go on until none are left. The limit keeps a call
    // that posts itself again from hanging the game; what remains waits for the next settle().
    for (int round = 0; round < 100; ++round) {
        auto posted = std::move(posted_);
        posted_.clear();
        for (auto& p : posted) p();
        root_->flushSetups();
        auto settled = settled_;
        for (auto& t : settled) {
            if (alive(t.owned, t.owner)) t.fn();
            else clearSettled(t.id);
        }
        root_->flushSetups();
        if (posted_.empty()) break;
    }
    discarded_.clear();
}

void Stage::discard(std::unique_ptr<DisplayObject> object) {
    if (object.get() == pressedObject_) pressedObject_ = nullptr;
    if (object.get() == overObject_) overObject_ = nullptr;
    discarded_.push_back(std::move(object));
}

DisplayObject* Stage::targetAt(Point p) { return root_->findTarget(p, root_->matrix()); }

void Stage::pointerMove(Point p) {
    DisplayObject* target = targetAt(p);
    // The raw pointer alone cannot tell that its object has died; over_ can, and then no Out is
    // sent.
    DisplayObject* old = over_.expired() ? nullptr : overObject_;
    if (target == old) return;
    if (old) {
        PointerEvent e{Pointer::Out, old, old, p};
        old->dispatch(e);
    }
    overObject_ = target;
    over_ = target ? target->life() : std::weak_ptr<void>{};
    if (target) {
        PointerEvent e{Pointer::Over, target, target, p};
        target->dispatch(e);
    }
    settle();
}

void Stage::pointerDown(Point p) {
    // Over comes before Press even for a touch that had no move. The handlers may change the tree,
    // so the target is looked up again afterwards.
    pointerMove(p);
    DisplayObject* target = targetAt(p);
    pressedObject_ = target;
    pressed_ = target ? target->life() : std::weak_ptr<void>{};
    if (target) {
        PointerEvent e{Pointer::Press, target, target, p};
        target->dispatch(e);
    }
    settle();
}

void Stage::pointerUp(Point p) {
    DisplayObject* target = targetAt(p);
    DisplayObject* pressed = pressed_.expired() ? nullptr : pressedObject_;
    pressedObject_ = nullptr;
    // Copied because the Release handlers may start a new press and overwrite pressed_; the copy
    // still tells whether the object pressed first is alive.
    std::weak_ptr<void> pressedLife = pressed_;
    if (target) {
        PointerEvent e{Pointer::Release, target, target, p};
        target->dispatch(e);
        settle();
    }
    if (pressed && !pressedLife.expired() && target) {
        bool inside = false;
        // A tap belongs to the pressed object and counts if the release lands on it or on a
        // descendant: press a button's edge, let go over its label, and the button gets the Tap.
        for (DisplayObject* o = target; o; o = o->parent())
            if (o == pressed) inside = true;
        if (inside && pressed->shown()) {
            PointerEvent e{Pointer::Tap, pressed, pressed, p};
            pressed->dispatch(e);
        }
    }
    settle();
}

void Stage::activate() {
    active_ = true;
    auto fns = activate_;
    for (auto& f : fns) f();
    settle();
}

void Stage::deactivate() {
    active_ = false;
    auto fns = deactivate_;
    for (auto& f : fns) f();
    settle();
}

void Stage::key(Key k) {
    KeyEvent e{k};
    auto fns = keys_;
    for (auto& f : fns) f(e);
    // Back ends the game unless one of the handlers, which share this event, has set
    // defaultPrevented.
    if (k == Key::Back && !e.defaultPrevented) quit();
    settle();
}

DrawList Stage::hiddenList() const {
    std::vector<const DisplayObject*> soon;
    root_->collectLeads(soon);
    DrawList near, far;
    root_->collectHidden(near, far, root_->matrix(), soon);
    near.insert(near.end(), far.begin(), far.end());
    for (auto& art : ahead_) art->collect(near, root_->matrix(), 1);
    return near;
}

DrawList Stage::drawList() const {
    DrawList out;
    root_->collect(out, root_->matrix(), 1);
    return out;
}

}  // namespace fr
