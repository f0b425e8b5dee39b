/*
 * Answers whatever depends on a node's place in the tree by climbing the parent pointers: stage,
 * coordinates, effective colour, damage and the event path. None of these results is stored, so
 * moving a node or an ancestor leaves nothing to refresh. Changes to visibility, transform and
 * colour go through damage(), which reports nothing for a node that is hidden or off stage.
 */
#include "stage/DisplayObject.h"

#include <vector>

#include "stage/Stage.h"

namespace fw::stage {

Stage* DisplayObject::stage() const {
    const DisplayObject* node = this;
    while (node->parent_ != nullptr)
        node = node->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(node));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_ != nullptr && dynamic_cast<Stage*>(node->parent_) == nullptr)
        node = node->parent_;
    return node;
}

void DisplayObject::setVisible(bool visible) {
    if (visible == visible_)
        return;
    // Only one of the two calls has an effect: hiding reports the area before the change, showing
    // reports it after, as a hidden node has no drawn area.
    damage();
    visible_ = visible;
    damage();
}

void DisplayObject::setTransform(const Affine& t) {
    if (t == transform_)
        return;
    damage();
    transform_ = t;
    damage();
}

void DisplayObject::setX(double x) {
    // Edits a copy so that setTransform can still compare with the old transform and report the
    // old area.
    Affine t = transform_;
    t.translateX = x;
    setTransform(t);
}

void DisplayObject::setY(double y) {
    Affine t = transform_;
    t.translateY = y;
    setTransform(t);
}

void DisplayObject::setPosition(double x, double y) {
    Affine t = transform_;
    t.translateX = x;
    t.translateY = y;
    setTransform(t);
}

void DisplayObject::setScaleX(double s) {
    Affine t = transform_;
    t.scaleX = s;
    setTransform(t);
}

void DisplayObject::setScaleY(double s) {
    Affine t = transform_;
    t.scaleY = s;
    setTransform(t);
}

double DisplayObject::width() const {
    // Only scaleX counts, without its sign: a local width of 50 at scale -2 gives 100.
    return localBounds().width * std::abs(transform_.scaleX);
}
double DisplayObject::height() const {
    return localBounds().height * std::abs(transform_.scaleY);
}

void DisplayObject::setWidth(double w) {
    double local = localBounds().width;
    // Avoids dividing by zero. The result replaces the old scale, sign included: a local width of
    // 50 set to 100 gives scale 2 even if it was -2.
    if (local > 0)
        setScaleX(w / local);
}

void DisplayObject::setHeight(double h) {
    double local = localBounds().height;
    if (local > 0)
        setScaleY(h / local);
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (ct == colorTransform_)
        return;
    colorTransform_ = ct;
    // One report is enough here, because colour does not change the area the node covers.
    damage();
}

ColorTransform DisplayObject::effectiveColorTransform() const {
    ColorTransform result = colorTransform_;
    for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_)
        result = p->colorTransform_.concat(result);
    return result;
}

Affine DisplayObject::concatenatedTransform() const {
    Affine result = transform_;
    for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_)
        result = result.then(p->transform_);
    return result;
}

Point DisplayObject::globalToLocal(Point p) const {
    Affine t = concatenatedTransform();
    return t.invertible() ? t.inverse().apply(p) : Point{};
}

Rect DisplayObject::drawnStageBounds() const {
    const Stage* s = nullptr;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_)
            return {};
        // Overwritten at each step, so after the loop it tells whether the topmost node is a
        // stage. The same climb catches a hidden ancestor.
        s = dynamic_cast<const Stage*>(node);
    }
    if (s == nullptr)
        return {};
    return concatenatedTransform().apply(localBounds());
}

void DisplayObject::damage() const {
    Rect r = drawnStageBounds();
    if (r.empty())
        return;
    // A non-empty area means the climb ended at a stage, so stage() is not null here.
    stage()->addDamage(r);
}

void DisplayObject::dispatchEvent(Event& event) {
    // The path is fixed, and kept alive, before the first listener runs. (A node not owned
    // by a shared_ptr, such as a stage on the stack, is kept alive by its owner.)
    std::vector<DisplayObject*> path{this};
    if (event.bubbles()) {
        for (DisplayObject* p = parent_; p != nullptr; p = p->parent_)
            path.push_back(p);
    }
    std::vector<std::shared_ptr<DisplayObject>> keepAlive;
    for (DisplayObject* node : path) {
        if (auto owned = node->weak_from_this().lock())
            keepAlive.push_back(std::move(owned));
    }
    event.setTarget(this);
    for (DisplayObject* node : path) {
        event.setCurrentTarget(node);
        node->invokeListeners(event);
        // Checked between nodes only: when a listener stops propagation, the other listeners on
        // the same node still run.
        if (event.propagationStopped())
            break;
    }
}

}  // namespace fw::stage
