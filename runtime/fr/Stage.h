#pragma once
// The stage: the root of the display tree, the one clock, timers and ticks, pointer
// dispatch, the app's lifecycle and keys. Everything runs on one thread.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "fr/Clip.h"

namespace fr {

enum class Key { Back, Other };

struct KeyEvent {
    Key key;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

class Stage {
public:
    static constexpr double kWidth = 960;
    static constexpr double kHeight = 540;
    static constexpr int kFps = 30;
    static constexpr double kFrameMs = 1000.0 / kFps;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    Clip& root() { return *root_; }
    // Takes everything off the stage and drops timers, ticks and listeners: a fresh app.
    void reset();

    // The clock, in ms since the stage began. Frames fall at whole multiples of kFrameMs.
    double now() const { return now_; }
    // Moves the clock on, running timers and frames in time order.
    void advance(double ms);
    void advanceFrames(int frames);
    // Whether the coming frames change anything: a clip plays or a tick is set.
    bool animating() const;
    // Milliseconds of the clock until something is due: the next frame while animating,
    // else the next timer; negative when nothing is due at all.
    double untilDue() const;

    // One-shot (repeat false) or repeating timer; an owner that has been destroyed
    // cancels it. Timers and ticks started by a setup are replaced when it runs again.
    int setTimer(double ms, bool repeat, std::function<void()> fn, std::weak_ptr<void> owner = {});
    void clearTimer(int id);
    void delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<void> owner = {});
    // A call on every frame until cleared or its owner is gone.
    int onEnterFrame(std::function<void()> fn, std::weak_ptr<void> owner = {});
    void clearEnterFrame(int id);
    // A call as soon as the running handler has returned.
    void post(std::function<void()> fn);
    // A call after every handler, tick and timer, once its setups have run, until cleared
    // or its owner is gone: what must hold whatever a handler changed.
    int onSettled(std::function<void()> fn, std::weak_ptr<void> owner);
    void clearSettled(int id);

    // Pointer input at stage points (design units).
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerMove(Point p);
    DisplayObject* targetAt(Point p);
    // The press held now turns into no tap when it is released.
    void cancelTap() { pressedObject_ = nullptr; pressed_.reset(); }

    // Lifecycle and keys.
    void onActivate(std::function<void()> fn) { activate_.push_back(std::move(fn)); }
    void onDeactivate(std::function<void()> fn) { deactivate_.push_back(std::move(fn)); }
    void onKey(std::function<void(KeyEvent&)> fn) { keys_.push_back(std::move(fn)); }
    void activate();
    void deactivate();
    // The key's event; unless a listener prevents it, the Back key ends the app.
    void key(Key k);
    bool active() const { return active_; }
    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // A removed object lives until the running handler has returned.
    void discard(std::unique_ptr<DisplayObject> object);
    // After every handler: posted calls, then pending setups, then the discarded objects.
    void settle();

    DrawList drawList() const;
    // What the hidden parts of the stage would draw: a level's other scenes, those one
    // tap away (where a shown object leads) first, then the others in order; then the art
    // held ahead.
    DrawList hiddenList() const;
    // Art one tap away that is not on the stage yet (the windows a screen's buttons open),
    // drawn nowhere and rastered ahead after the hidden parts; in place of what was held.
    void holdAhead(std::vector<std::unique_ptr<Clip>> art) { ahead_ = std::move(art); }

private:
    // The stage a removed clip waits on until the handler that removed it ends, if any. The
    // game reaches its stage one way, Runtime::get().stage().
    friend class Clip;
    static Stage* current();

    struct Timer {
        int id;
        double due;
        double period;  // 0: one-shot
        std::function<void()> fn;
        std::weak_ptr<void> owner;
        bool owned;
        SetupKey key;
    };
    struct Tick {
        int id;
        std::function<void()> fn;
        std::weak_ptr<void> owner;
        bool owned;
        SetupKey key;
    };
    void frame();
    bool runDueTimer(double until);

    std::unique_ptr<Clip> root_;
    std::vector<std::unique_ptr<Clip>> ahead_;
    double now_ = 0;
    long long frames_ = 0;
    int nextId_ = 1;
    std::vector<Timer> timers_;
    std::vector<Tick> ticks_;
    std::vector<Tick> settled_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::unique_ptr<DisplayObject>> discarded_;
    std::vector<std::function<void()>> activate_, deactivate_;
    std::vector<std::function<void(KeyEvent&)>> keys_;
    std::weak_ptr<void> pressed_;
    DisplayObject* pressedObject_ = nullptr;
    std::weak_ptr<void> over_;
    DisplayObject* overObject_ = nullptr;
    bool active_ = true;
    bool keepAwake_ = false;
    bool quit_ = false;
};

}  // namespace fr
