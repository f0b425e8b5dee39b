/*
 * Shows one of four looks according to the state, while pointer hits are judged on the hit area
 * alone. No container holds the looks, so the button points their parent at itself, and a climb
 * from a look reaches the stage through it. Bounds follow the displayed look, so a state change
 * can alter the button's extent.
 */
#include "stage/Button.h"

#include <stdexcept>

#include "stage/Drawing.h"

namespace fw::stage {

Button::Button(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {
    if (!up_ || !over_ || !down_ || !hit_)
        throw std::invalid_argument("a button needs all four looks");
    for (auto* look : {up_.get(), over_.get(), down_.get(), hit_.get()})
        adopt(*look);
    setUseHandCursor(true);
}

std::shared_ptr<Button> Button::filledRect(double width, double height, std::uint32_t rgb, double alpha) {
    auto graphic = std::make_shared<FilledRect>(Rect{0, 0, width, height}, rgb, alpha);
    // One shape serves as all four states.
    auto shape = std::make_shared<Drawing>(graphic);
    return std::make_shared<Button>(shape, shape, shape, shape);
}

void Button::adopt(DisplayObject& look) {
    look.parent_ = this;
}

void Button::setState(State state) {
    if (state == state_)
        return;
    // localBounds reads state_, so the first call reports the old look's area and the second the
    // new look's.
    damage();
    state_ = state;
    damage();
}

DisplayObject& Button::look(State state) const {
    switch (state) {
        case State::Up:
            return *up_;
        case State::Over:
            return *over_;
        case State::Down:
            return *down_;
    }
    return *up_;
}

Rect Button::localBounds() const {
    return displayedLook().transform().apply(displayedLook().localBounds());
}

DisplayObject::Hit Button::hitTest(Point parentPoint) const {
    if (!visible() || !mouseEnabled() || !transform().invertible())
        return {};
    Point local = transform().inverse().apply(parentPoint);
    // The hit area lies in the button's space and undoes its own transform. Any target it finds is
    // dropped, so nodes nested in it never receive the event themselves.
    if (!hit_->hitTest(local).drawn)
        return {};
    return {const_cast<Button*>(this), true};
}

void Button::runPendingSetups() {
    for (auto* look : {up_.get(), over_.get(), down_.get(), hit_.get()})
        look->runPendingSetups();
}

}  // namespace fw::stage
