/*
 * Implements a display node with a timeline. build creates the children from art, enter changes
 * frames and runs setup and frame scripts, and drawing, hit testing and bounds walk what
 * forEachShown picks for the current frame. While setup is pending, a frame change only moves the
 * number; runSetup later runs setup and then the scripts of the frame reached. Children placed by
 * art layers carry frame ranges, whereas an empty range list marks a child as placed by code,
 * shown in every frame and removable.
 */
#include "fr/Clip.h"

#include <algorithm>

#include "fr/Classes.h"
#include "fr/Stage.h"
#include "fr/TextField.h"

namespace fr {

namespace {

// One running setup: its clip, and how many keys it has handed out so far.
struct SetupRun {
    const Clip* clip;
    int registered;
};
// Setups can nest: a setup that places a clip by code may run that clip's at once.
std::vector<SetupRun>& setupRuns() {
    static std::vector<SetupRun> runs;
    return runs;
}

}  // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

// The innermost running setup, or null outside one. DisplayObject::on uses it to note which clip
// armed a listener.
const Clip* Clip::settingUp() { return setupRuns().empty() ? nullptr : setupRuns().back().clip; }

// The count starts at zero for each run, so the first registration gets {serial, 1} every time the
// setup runs. A key thus stays the same across runs as long as setup registers in the same order.
SetupKey Clip::nextSetupKey() {
    if (setupRuns().empty()) return {};
    SetupRun& run = setupRuns().back();
    return {run.clip->serial(), ++run.registered};
}

void Clip::runSetupScoped() {
    setupRuns().push_back({this, 0});
    // Pops even when setup throws; otherwise later listeners would be credited to this clip.
    struct Pop {
        ~Pop() { setupRuns().pop_back(); }
    } pop;
    setup();
}

// Makes the clip the one target for hits on its children. From here on() ignores new listeners,
// and dispatch stops events at this clip, so parents do not hear them.
void Clip::lockTaps() {
    clearListeners();
    tapsLocked_ = true;
    buttonMode = false;
    mouseChildren = false;
    mouseEnabled = true;
}

void Clip::build(std::shared_ptr<const Symbol> art) {
    // Building again destroys the former children, so pointers to them must not be kept across
    // this call.
    art_ = std::move(art);
    children_.clear();
    layerObject_.clear();
    // Layers name children by index, so these must fill children_ in spec order before text layers
    // append their own fields behind them.
    for (auto& spec : art_->children) {
        std::unique_ptr<DisplayObject> o;
        switch (spec.kind) {
            case ChildSpec::Kind::Text:
                o = std::make_unique<TextField>(spec.text, spec.style);
                break;
            case ChildSpec::Kind::Instance:
                // An unregistered class name is no error for an instance: the symbol's own name is
                // tried, as class or as art. An inline symbol has no such fallback and throws.
                o = Classes::has(spec.className) ? Classes::make(spec.className, Classes::art().symbol(spec.symbolName))
                                                 : Classes::make(spec.symbolName);
                break;
            case ChildSpec::Kind::Inline:
                o = Classes::make(spec.className, spec.inlineSymbol);
                break;
        }
        Placement p = Placement::of(spec.placement);
        o->name = spec.id;
        o->x = p.x, o->y = p.y, o->rotation = p.rotation, o->scaleX = p.scaleX, o->scaleY = p.scaleY;
        o->alpha = spec.alpha;
        o->parent_ = this;
        children_.push_back({std::move(o), {}});
    }
    for (auto& layer : art_->layers) {
        switch (layer.kind) {
            case Layer::Kind::Graphic:
                // The null entry keeps layerObject_ in step with the layers, since forEachShown
                // uses one index for both.
                layerObject_.push_back(nullptr);
                break;
            case Layer::Kind::Child:
                // A child can sit on several layers and gathers a range from each: with 1 to 5 and
                // 8 to 9 it is present at frame 8 but not at 6.
                children_[size_t(layer.index)].frames.push_back(layer.frames);
                layerObject_.push_back(children_[size_t(layer.index)].object.get());
                break;
            case Layer::Kind::Text: {
                auto& st = art_->texts[size_t(layer.index)];
                auto t = std::make_unique<TextField>(st.text, st.style);
                Placement p = Placement::of(st.placement);
                t->x = p.x, t->y = p.y, t->rotation = p.rotation, t->scaleX = p.scaleX, t->scaleY = p.scaleY;
                t->parent_ = this;
                layerObject_.push_back(t.get());
                children_.push_back({std::move(t), {layer.frames}});
                break;
            }
        }
    }
    // Set directly rather than through enter, so building runs no setup and no scripts.
    frame_ = 1;
}

int Clip::totalFrames() const { return art_ ? art_->frames : 1; }

int Clip::frameOf(const std::string& label) const {
    if (art_) {
        auto it = art_->labels.find(label);
        if (it != art_->labels.end()) return it->second;
    }
    throw ArtError(describe() + " has no frame labelled \"" + label + "\"");
}

// Out-of-range frames are clamped: in a clip of 10 frames, 0 becomes 1 and 99 becomes 10. Entering
// the current frame again does nothing. Coming back to frame 1 runs setup again, ahead of that
// frame's scripts.
void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    frame_ = frame;
    if (setupPending_) return;
    if (frame == 1) runSetupScoped();
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    // The loop runs on a copy because a script may add scripts to this same frame, which could
    // move the vector's elements. A script that jumps elsewhere runs the new frame's scripts
    // first, and then the rest of these.
    auto scripts = it->second;
    for (auto& s : scripts) s();
}

void Clip::gotoAndStop(int frame) {
    // Set before entering, so a script on the new frame can still start playback and have the last
    // word.
    playing_ = false;
    enter(frame);
}
void Clip::gotoAndStop(const std::string& label) { gotoAndStop(frameOf(label)); }
void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    enter(frame);
}
void Clip::gotoAndPlay(const std::string& label) { gotoAndPlay(frameOf(label)); }

// Scripts of a frame run in the order added. Adding one to the current frame does not run it now.
void Clip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame].push_back(std::move(script)); }

void Clip::runSetup() {
    if (!setupPending_) return;
    // Cleared first, so a nested call returns at once instead of starting setup a second time.
    setupPending_ = false;
    runSetupScoped();
    // The frame is read after setup and need not be 1, as a goto made while pending has already
    // moved it.
    if (auto it = scripts_.find(frame_); it != scripts_.end()) {
        auto scripts = it->second;
        for (auto& s : scripts) s();
    }
}

void Clip::flushSetups() {
    runSetup();
    std::weak_ptr<void> alive = life();
    // An index survives growth of children_, and children adopted by a setup during the walk are
    // reached in this same pass.
    for (size_t i = 0; i < children_.size() && !alive.expired(); ++i) {
        // A child of a later frame sets up when that frame first shows it.
        if (!hasPresent(*children_[i].object)) continue;
        if (auto* c = dynamic_cast<Clip*>(children_[i].object.get())) c->flushSetups();
    }
}

void Clip::advance() {
    if (playing_ && !setupPending_) {
        // A clip of 3 frames goes 1, 2, 3, 1, while a clip of one frame stays put and runs
        // nothing. Children advance afterwards, including those the current frame does not show.
        enter(frame_ >= totalFrames() ? 1 : frame_ + 1);
    }
    std::weak_ptr<void> alive = life();
    for (size_t i = 0; i < children_.size() && !alive.expired(); ++i)
        if (auto* c = dynamic_cast<Clip*>(children_[i].object.get())) c->advance();
}

bool Clip::anyPlaying() const {
    if (playing_) return true;
    for (auto& e : children_)
        if (auto* c = dynamic_cast<const Clip*>(e.object.get()); c && c->anyPlaying()) return true;
    return false;
}

// Follows the same children as flushSetups, so a pending clip on a frame not yet shown does not
// count.
bool Clip::anyPending() const {
    if (setupPending_) return true;
    for (auto& e : children_)
        if (auto* c = dynamic_cast<const Clip*>(e.object.get()); c && hasPresent(*c) && c->anyPending()) return true;
    return false;
}

// The first match in child order wins. An empty name finds nothing, which keeps unnamed children
// out of reach.
DisplayObject* Clip::find(const std::string& name) const {
    for (auto& e : children_)
        if (!name.empty() && e.object && e.object->name == name) return e.object.get();
    return nullptr;
}

DisplayObject& Clip::child(const std::string& name) const {
    if (auto* o = find(name)) {
        // Only children drawn by the art are checked; those placed by code belong to no FR_CLASS
        // list.
        if (Classes::watching() && drawsChild(*o)) Classes::lookedUp(*this, name);
        return *o;
    }
    throw ArtError(describe() + " has no child \"" + name + "\"");
}

TextField& Clip::text(const std::string& name) const { return get<TextField>(name); }

std::string Clip::describe() const {
    std::string what = art_ ? art_->name : std::string("clip");
    if (!name.empty() && name != what) what += " \"" + name + "\"";
    return what;
}

// The empty frame list makes the child present in every frame and draws it above the art layers.
void Clip::adopt(std::unique_ptr<DisplayObject> child) {
    if (child->parent_) throw std::logic_error("a display object has one parent");
    child->parent_ = this;
    children_.push_back({std::move(child), {}});
}

void Clip::removeChild(DisplayObject& child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->object.get() != &child) continue;
        if (!it->frames.empty()) throw std::logic_error("art children stay with their clip");
        // The child leaves the list first, then goes to the current stage. Without a stage it is
        // destroyed on return, so the caller's reference is dead.
        auto owned = std::move(it->object);
        children_.erase(it);
        owned->parent_ = nullptr;
        if (Stage* s = Stage::current()) s->discard(std::move(owned));
        return;
    }
}

bool Clip::drawsChild(const DisplayObject& child) const {
    for (auto& e : children_)
        if (e.object.get() == &child) return !e.frames.empty();
    return false;
}

bool Clip::hasPresent(const DisplayObject& child) const {
    for (auto& e : children_) {
        if (e.object.get() != &child) continue;
        if (e.frames.empty()) return true;
        for (auto& f : e.frames)
            if (f.contains(frame_)) return true;
        return false;
    }
    return false;
}

// Goes from back to front: art layers in order, then children placed by code. findTarget depends
// on this order. The callback must not add or remove children.
template <class F>
void Clip::forEachShown(F&& f) const {
    if (art_) {
        for (size_t i = 0; i < art_->layers.size(); ++i) {
            auto& layer = art_->layers[i];
            if (!layer.frames.contains(frame_)) continue;
            if (layer.kind == Layer::Kind::Graphic) f(Shown{&art_->graphics[size_t(layer.index)], nullptr});
            else f(Shown{nullptr, layerObject_[i]});
        }
    }
    for (auto& e : children_)
        if (e.frames.empty()) f(Shown{nullptr, e.object.get()});
}

DisplayObject* Clip::findTarget(Point stage, const Matrix& global) {
    if (!visible) return nullptr;
    if (hitArea) {
        if (!mouseEnabled) return nullptr;
        // A hit area replaces the clip's own shape and children, and is tested with its own place
        // on the stage.
        return hitArea->hitsShape(stage, hitArea->globalMatrix(), true) ? this : nullptr;
    }
    if (!mouseChildren) return mouseEnabled && hitsShape(stage, global, true) ? this : nullptr;
    std::vector<Shown> shown;
    forEachShown([&](const Shown& s) { shown.push_back(s); });
    Point local = global.inverse().apply(stage);
    // Walked backwards because what is drawn last lies on top. A graphic hit returns the clip
    // itself; with mouseEnabled off, the graphic lets the point through to whatever is below.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (it->graphic) {
            if (mouseEnabled && it->graphic->bounds.contains(local) && it->graphic->hit(local)) return this;
        } else if (it->object->visible) {
            if (auto* t = it->object->findTarget(stage, global * it->object->matrix())) return t;
        }
    }
    return nullptr;
}

bool Clip::hitsShape(Point stage, const Matrix& global, bool shape) const {
    Point local = global.inverse().apply(stage);
    bool hit = false;
    forEachShown([&](const Shown& s) {
        // forEachShown cannot stop early, so the remaining items are skipped here.
        if (hit) return;
        if (s.graphic) hit = s.graphic->bounds.contains(local) && (!shape || s.graphic->hit(local));
        else if (s.object->visible) hit = s.object->hitsShape(stage, global * s.object->matrix(), shape);
    });
    return hit;
}

void Clip::makeHitMasks() const {
    forEachShown([](const Shown& s) {
        if (s.graphic) s.graphic->makeMask();
        else if (auto* c = dynamic_cast<const Clip*>(s.object); c && c->visible) c->makeHitMasks();
    });
}

// Alpha multiplies downwards: 0.5 in a parent of 0.5 gives 0.25. The clip's own visible flag is
// left to the caller, and collectHidden needs that to gather invisible objects.
void Clip::collect(DrawList& out, const Matrix& global, double parentAlpha) const {
    double a = parentAlpha * alpha;
    if (a <= 0) return;
    forEachShown([&](const Shown& s) {
        if (s.graphic) out.push_back({s.graphic, nullptr, nullptr, global, a});
        else if (s.object->visible) s.object->collect(out, global * s.object->matrix(), a);
    });
}

void Clip::collectHidden(DrawList& near, DrawList& far, const Matrix& global,
                         const std::vector<const DisplayObject*>& soon) const {
    forEachShown([&](const Shown& s) {
        if (!s.object) return;
        Matrix m = global * s.object->matrix();
        if (!s.object->visible) {
            const bool next = std::find(soon.begin(), soon.end(), s.object) != soon.end();
            // Starting from alpha 1 keeps an object in the list even under a parent faded to zero.
            // Its whole shown subtree goes to one list, chosen by whether the object itself is in
            // soon.
            s.object->collect(next ? near : far, m, 1);
        } else if (auto* c = dynamic_cast<const Clip*>(s.object)) {
            c->collectHidden(near, far, m, soon);
        }
    });
}

void Clip::collectLeads(std::vector<const DisplayObject*>& out) const {
    forEachShown([&](const Shown& s) {
        if (!s.object || !s.object->visible) return;
        if (s.object->leadsTo) out.push_back(s.object->leadsTo);
        if (auto* c = dynamic_cast<const Clip*>(s.object)) c->collectLeads(out);
    });
}

Box Clip::bounds(const Matrix& global) const {
    Box b;
    forEachShown([&](const Shown& s) {
        if (s.graphic) b = b.unite(global.boundsOf(s.graphic->bounds));
        else if (s.object->visible) b = b.unite(s.object->bounds(global * s.object->matrix()));
    });
    return b;
}

}  // namespace fr
