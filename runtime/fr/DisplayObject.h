#pragma once
// The base of everything drawn: position, turn, scale, visibility, pointer listeners.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fr/Geometry.h"

namespace fr {

class Clip;
class DisplayObject;
struct Graphic;
class TextField;
class Picture;

enum class Pointer { Press, Release, Tap, Over, Out };

// Which setup run registered something, and its place in that run: {0, 0} for none.
struct SetupKey {
    std::uint64_t clip = 0;
    int ordinal = 0;
    bool operator==(const SetupKey&) const = default;
};

struct PointerEvent {
    Pointer kind;
    DisplayObject* target;         // the object the pointer reached
    DisplayObject* currentTarget;  // the object whose listener runs (bubbling)
    Point stage;
    bool stopped = false;
    void stopPropagation() { stopped = true; }
};

// One thing to draw, in stage design units.
struct DrawItem {
    const Graphic* graphic = nullptr;
    const TextField* text = nullptr;
    const Picture* picture = nullptr;
    Matrix global;
    double alpha = 1;
};
using DrawList = std::vector<DrawItem>;

class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    double x = 0, y = 0;
    double rotation = 0;  // degrees, clockwise
    double scaleX = 1, scaleY = 1;
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    // The hidden object a tap on this one shows (an arrow's room): drawn ahead of the
    // rest while this one is shown. Only compared, never followed.
    const DisplayObject* leadsTo = nullptr;

    Clip* parent() const { return parent_; }
    Matrix matrix() const { return Matrix::compose(x, y, rotation, scaleX, scaleY); }
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }

    // Present in its parent's current frame (an object without a parent is present).
    bool present() const;
    // Visible and present, and so are all its ancestors.
    bool shown() const;
    // Whether the stage point lies on the drawn shape (or the box, when shape is false)
    // of what this object shows now, wherever it is in the tree and even if hidden.
    bool hitTestPoint(double stageX, double stageY, bool shape = true) const;
    // The box of what it draws, in stage units; empty when nothing.
    Box stageBounds() const;

    using Handler = std::function<void(PointerEvent&)>;
    // Adds a listener; one armed from a setup replaces the one the same clip's setup armed
    // for this kind before. A locked object takes none.
    void on(Pointer kind, Handler handler);
    void onTap(std::function<void()> handler);
    void clearListeners() { listeners_.clear(); }
    bool tapsLocked() const { return tapsLocked_; }
    // Whether a listener waits for this kind of event here.
    bool listens(Pointer kind) const;
    void dispatch(PointerEvent& event);

    // Expires when the object is destroyed: calls scheduled on its behalf check it.
    std::weak_ptr<void> life() const { return life_; }
    std::uint64_t serial() const { return serial_; }

    // Internals of the tree walk, used by the stage.
    virtual DisplayObject* findTarget(Point stage, const Matrix& global);
    virtual bool hitsShape(Point stage, const Matrix& global, bool shape) const = 0;
    virtual void collect(DrawList& out, const Matrix& global, double alpha) const = 0;
    virtual Box bounds(const Matrix& global) const = 0;

private:
    friend class Clip;
    Clip* parent_ = nullptr;
    struct Listener {
        Pointer kind;
        Handler handler;
        std::uint64_t armedBy;  // serial of the clip whose setup armed it, 0 for none
    };
    std::vector<Listener> listeners_;
    bool tapsLocked_ = false;
    std::shared_ptr<int> life_;
    std::uint64_t serial_;
};

}  // namespace fr
