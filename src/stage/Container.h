#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "stage/DisplayObject.h"

namespace fw::stage {

// A node with children drawn back to front in stacking order (index 0 at the back).
class Container : public DisplayObject {
  public:
    Container() = default;
    ~Container() override;

    std::size_t numChildren() const { return children_.size(); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    DisplayObject* childAt(std::size_t index) const;
    // The first child with that instance name, or null. Names are unique only within a parent.
    DisplayObject* childByName(std::string_view name) const;
    template <class T>
    T* childAs(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    // Index in the stacking order, or -1 when `child` is not a child of this container.
    int childIndex(const DisplayObject* child) const;
    bool contains(const DisplayObject* node) const;

    // Adds above all other children. A child that has another parent is taken from it first;
    // adding a child already held here moves it to the top.
    DisplayObject& addChild(DisplayObjectPtr child);
    DisplayObject& addChildAt(DisplayObjectPtr child, std::size_t index);
    // Removes and returns the child (null when it is not a child of this container).
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(std::size_t index);
    // Exchanges the stacking positions of two children; every other child keeps its place.
    void swapChildren(DisplayObject* a, DisplayObject* b);

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }

    Rect localBounds() const override;
    Hit hitTest(Point parentPoint) const override;
    void runPendingSetups() override;

  private:
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

}  // namespace fw::stage
