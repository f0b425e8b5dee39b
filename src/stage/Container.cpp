/*
 * Keeps the stacking order in a vector and the children's parent pointers in step with it:
 * inserting sets the pointer, removing clears it. Damage has to be reported while the child is
 * attached, since a node finds its stage by climbing through its parents. Hit tests walk the
 * vector from the top down, the reverse of the drawing order, so the frontmost child answers
 * first.
 */
#include "stage/Container.h"

#include <algorithm>
#include <cassert>

namespace fw::stage {

Container::~Container() {
    // Others may share ownership of a child and outlive this container, so the plain parent
    // pointer must not be left dangling.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

DisplayObject* Container::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* Container::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name)
            return child.get();
    }
    return nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child)
            return static_cast<int>(i);
    }
    return -1;
}

bool Container::contains(const DisplayObject* node) const {
    // Climbs from the node, so the cost is its depth and not the size of this tree. A container
    // counts as containing itself, which lets the assertion in addChildAt also reject adding a
    // container to itself.
    for (const DisplayObject* n = node; n != nullptr; n = n->parent()) {
        if (n == this)
            return true;
    }
    return false;
}

DisplayObject& Container::addChild(DisplayObjectPtr child) {
    // addChildAt takes the child out before inserting it, so a container of three that already
    // holds the child has its top slot at 2, not 3.
    std::size_t index = children_.size();
    if (child->parent_ == this)
        --index;
    return addChildAt(std::move(child), index);
}

DisplayObject& Container::addChildAt(DisplayObjectPtr child, std::size_t index) {
    assert(child && "addChildAt needs a node");
    assert(
        !(dynamic_cast<Container*>(child.get()) && dynamic_cast<Container*>(child.get())->contains(this)) &&
        "a node cannot be added inside itself");
    // The index refers to the order after this removal: moving A to index 2 in A, B, C gives B, C,
    // A.
    if (child->parent_ != nullptr) {
        if (auto* old = dynamic_cast<Container*>(child->parent_))
            old->removeChild(child.get());
    }
    // An index past the end puts the child on top.
    index = std::min(index, children_.size());
    DisplayObject& added = *child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    added.parent_ = this;
    added.damage();
    return added;
}

DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    int index = childIndex(child);
    if (index < 0)
        return nullptr;
    return removeChildAt(static_cast<std::size_t>(index));
}

DisplayObjectPtr Container::removeChildAt(std::size_t index) {
    if (index >= children_.size())
        return nullptr;
    // Must come before the parent pointer is cleared, or the vacated area would never reach the
    // stage.
    children_[index]->damage();
    DisplayObjectPtr child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    return child;
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = childIndex(a), ib = childIndex(b);
    if (ia < 0 || ib < 0 || ia == ib)
        return;
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
    // Swapping moves neither child, so one report each covers what can look different.
    a->damage();
    b->damage();
}

Rect Container::localBounds() const {
    Rect r;
    for (const auto& child : children_)
        r = r.united(child->transform().apply(child->localBounds()));
    return r;
}

DisplayObject::Hit Container::hitTest(Point parentPoint) const {
    if (!visible() || !transform().invertible())
        return {};
    Point local = transform().inverse().apply(parentPoint);
    auto* self = const_cast<Container*>(this);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Hit hit = (*it)->hitTest(local);
        if (!hit.drawn)
            continue;
        if (!mouseChildren_) {
            // The children count only as this container's drawn area.
            if (mouseEnabled())
                return {self, true};
            // With both flags off no child can yield a result, so the pointer passes through the
            // whole container.
            continue;
        }
        // A target found deeper down is passed on unchanged, so the innermost interactive node
        // wins.
        if (hit.target != nullptr)
            return hit;
        // A bare drawing of ours was hit: we are the target, unless we ignore the pointer,
        // in which case it goes on to what lies beneath.
        if (mouseEnabled())
            return {self, true};
    }
    return {};
}

void Container::runPendingSetups() {
    // A set-up may change the children; walk a copy.
    std::vector<DisplayObjectPtr> snapshot = children_;
    // The copy shares ownership, so a child removed by an earlier set-up still gets its own, while
    // one added during the walk is not visited.
    for (auto& child : snapshot)
        child->runPendingSetups();
}

}  // namespace fw::stage
