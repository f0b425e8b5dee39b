/*
 * Hit-tests a graphic in its own space and reports a hit without a target, leaving the enclosing
 * node to supply one.
 */
#include "stage/Drawing.h"

namespace fw::stage {

DisplayObject::Hit Drawing::hitTest(Point parentPoint) const {
    if (!visible() || !transform().invertible())
        return {};
    Point local = transform().inverse().apply(parentPoint);
    if (!graphic_->bounds().contains(local) || !graphic_->hitTest(local))
        return {};
    return {nullptr, true};
}

}  // namespace fw::stage
