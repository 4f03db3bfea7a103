#pragma once
// A container with a timeline of numbered frames, built from an art symbol.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fr/Art.h"
#include "fr/DisplayObject.h"

namespace fr {

class TextField;

class Clip : public DisplayObject {
public:
    Clip();
    ~Clip() override;

    // Makes the art children of the symbol and shows frame 1.
    void build(std::shared_ptr<const Symbol> art);
    const Symbol* art() const { return art_.get(); }

    // Timeline.
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    int frameOf(const std::string& label) const;  // ArtError when the art lacks the label
    // Runs each time the playhead enters the frame (frame 1: after setup()).
    void addFrameScript(int frame, std::function<void()> script);

    // Pointer behaviour.
    bool mouseChildren = true;
    bool buttonMode = false;
    // Replaces this clip's hit shape with that clip's; this clip then takes the taps.
    DisplayObject* hitArea = nullptr;

    // Children: those of the art, by instance name, then those added by code on top.
    DisplayObject* find(const std::string& name) const;
    // The named child; ArtError naming both this clip and the name when it is missing
    // or of another kind. A child the art draws is a name the code looks up: while
    // lookups are watched, it is held to the classes' lists (Classes::Watch).
    DisplayObject& child(const std::string& name) const;
    Clip& clip(const std::string& name) const { return get<Clip>(name); }
    TextField& text(const std::string& name) const;
    template <class T>
    T& get(const std::string& name) const {
        auto* t = dynamic_cast<T*>(&child(name));
        if (!t) throw ArtError(describe() + ": child \"" + name + "\" is not of the kind the code expects");
        return *t;
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    // Takes a child off; it is destroyed once the running handler has returned.
    void removeChild(DisplayObject& child);
    size_t numChildren() const { return children_.size(); }
    DisplayObject& childAt(size_t i) const { return *children_[i].object; }
    // Whether the child is present in the current frame.
    bool hasPresent(const DisplayObject& child) const;

    // The clip's setup: its frame-1 script. It runs after the handler that made the clip
    // returns, parent before children, and again whenever the playhead comes back to
    // frame 1. A clip placed by code may run it at once with runSetup().
    virtual void setup() {}
    bool setupPending() const { return setupPending_; }
    void runSetup();

    // What a setup registers (taps, ticks, timers, and what the game keys the same way)
    // is keyed to the clip whose setup runs: its next run replaces those registrations
    // instead of adding to them. Null outside a setup.
    static const Clip* settingUp();
    // The key of the next registration of the running setup: the clip and how many it
    // registered before this one. {0, 0} outside a setup.
    static SetupKey nextSetupKey();

    // The piece is done: it keeps catching taps where it lies but does nothing with them,
    // passes none on, and no later arming (its setup run again) brings it back.
    void lockTaps();

    std::string describe() const;
    // The registered class it was made as ("scene07_5"); empty for a plain clip.
    const std::string& className() const { return className_; }
    // Whether the child is one the art draws, not one the code added.
    bool drawsChild(const DisplayObject& child) const;

    // Tree walk internals.
    DisplayObject* findTarget(Point stage, const Matrix& global) override;
    bool hitsShape(Point stage, const Matrix& global, bool shape) const override;
    // Makes the hit masks of what this subtree shows now, waiting for any a worker is
    // making: its hit tests then answer the same however far the workers have got.
    void makeHitMasks() const;
    void collect(DrawList& out, const Matrix& global, double alpha) const override;
    // What the hidden children in this subtree would draw if they were shown: those in
    // `soon` to `near`, the others to `far`.
    void collectHidden(DrawList& near, DrawList& far, const Matrix& global,
                       const std::vector<const DisplayObject*>& soon) const;
    // Where the shown objects of this subtree lead (their leadsTo).
    void collectLeads(std::vector<const DisplayObject*>& out) const;
    Box bounds(const Matrix& global) const override;
    // One frame of the clock: playing clips move on and wrap; then their children.
    void advance();
    // Whether this clip or one below it plays, or a setup waits to run where it shows:
    // the next frame then changes something.
    bool anyPlaying() const;
    bool anyPending() const;
    // Runs the pending setups in this subtree, in drawing order.
    void flushSetups();

private:
    friend class Classes;
    struct Entry {
        std::unique_ptr<DisplayObject> object;
        std::vector<FrameSet> frames;  // art children: the frames they are on; empty for code's
    };
    struct Shown {
        const Graphic* graphic;  // a static run, or
        DisplayObject* object;   // a child
    };
    // Visits what the current frame shows, bottom to top.
    template <class F>
    void forEachShown(F&& f) const;
    void adopt(std::unique_ptr<DisplayObject> child);
    void enter(int frame);
    void runSetupScoped();

    std::shared_ptr<const Symbol> art_;
    std::string className_;
    std::vector<Entry> children_;   // art children first, then static texts, then code's
    std::vector<DisplayObject*> layerObject_;  // per art layer: its child, or null for a graphic
    int frame_ = 1;
    bool playing_ = false;
    bool setupPending_ = true;
    std::map<int, std::vector<std::function<void()>>> scripts_;
};

}  // namespace fr
