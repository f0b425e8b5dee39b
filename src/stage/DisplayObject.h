#pragma once

#include <memory>
#include <string>

#include "stage/ColorTransform.h"
#include "stage/Event.h"
#include "stage/Geometry.h"

namespace fw::stage {

class Container;
class Stage;

// A node of the display tree. Nodes are always owned through std::shared_ptr (create them with
// std::make_shared); a parent owns its children, a child knows its parent by a plain pointer.
//
// Every setter that changes what is drawn reports the node's old and new area to the stage it
// is on, so that only damaged rectangles are drawn again.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The container (or button, for a button's state) that holds this node.
    DisplayObject* parent() const { return parent_; }
    // The stage this node is on, or null when it is off screen.
    Stage* stage() const;
    // The topmost ancestor below the stage (the node itself when it has no parent).
    DisplayObject* root();

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    double x() const { return transform_.translateX; }
    double y() const { return transform_.translateY; }
    double scaleX() const { return transform_.scaleX; }
    double scaleY() const { return transform_.scaleY; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setScaleX(double s);
    void setScaleY(double s);
    const Affine& transform() const { return transform_; }
    void setTransform(const Affine& t);

    // Size in the parent's space: local bounds times scale. Setting one changes only that
    // scale; it does nothing on a node whose local bounds have no extent in that direction.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // The node's own colour transform, and the effective one: the concatenation of every
    // ancestor's own transform, outermost first, with this node's own applied first to its pixels.
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    ColorTransform effectiveColorTransform() const;

    // Whether the pointer can hit this node. For containers, `mouseChildren` decides for the
    // children; an object that ignores the pointer lets it through to what lies beneath.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    // Show the hand cursor while the pointer is over this node.
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

    // Bounds in the node's own space, counting hidden descendants too (as width and height do).
    virtual Rect localBounds() const = 0;
    // What the node draws, in stage coordinates; empty when hidden or off stage.
    Rect drawnStageBounds() const;
    // Maps between this node's space and the stage's.
    Affine concatenatedTransform() const;
    Point localToGlobal(Point p) const { return concatenatedTransform().apply(p); }
    Point globalToLocal(Point p) const;

    // Dispatches from this node: listeners here first, then, if the event bubbles, on every
    // ancestor up to the stage. The path is fixed before the first listener runs, so a handler
    // that removes the very node it was called for does not cut the walk short.
    void dispatchEvent(Event& event) override;

    // Pointer hit test at a point in the parent's space, by what is drawn. Returns the object
    // that would be the event target, or null. `drawnHit` reports a hit on a drawing with no
    // interactive node to own it yet (the caller, a container, decides).
    struct Hit {
        DisplayObject* target = nullptr;
        bool drawn = false;
    };
    virtual Hit hitTest(Point parentPoint) const = 0;

    // Runs the frame set-ups held back while this node and its descendants were built:
    // descendants first (siblings in stacking order), then the node's own.
    virtual void runPendingSetups() {}

  protected:
    // Reports the node's current drawn area as damaged; called before and after a change.
    void damage() const;

  private:
    friend class Container;
    friend class Button;

    std::string name_;
    DisplayObject* parent_ = nullptr;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool useHandCursor_ = false;
    Affine transform_;
    ColorTransform colorTransform_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace fw::stage
