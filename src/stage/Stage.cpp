/*
 * Turns pointer positions into targets, bubbling events and button looks, and collects the areas
 * to redraw. Hover, press and the lit button are held as weak references, so objects that
 * listeners drop do not stay alive here. The pointer calls update those references first, and
 * setButtonStates then derives the looks from them. Size, colour and focus setters act only on a
 * real change.
 */
#include "stage/Stage.h"

#include "stage/Button.h"

namespace fw::stage {

Stage::Stage(double width, double height) : width_(width), height_(height) {}

void Stage::resize(double width, double height) {
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    // Marked before the listeners run, so the areas they report are already covered and addDamage
    // drops them.
    damageAll();
    Event e(EventType::Resize);
    invokeListeners(e);
}

void Stage::setColor(std::uint32_t rgb) {
    // The top byte is dropped before comparing, so 0xFF112233 over 0x112233 is no change.
    rgb &= 0xFFFFFFu;
    if (rgb == color_)
        return;
    color_ = rgb;
    damageAll();
}

void Stage::setFocus(bool focused) {
    if (focused == focused_)
        return;
    focused_ = focused;
    Event e(focused ? EventType::Activate : EventType::Deactivate);
    invokeListeners(e);
}

DisplayObject* Stage::targetAt(Point p) const {
    Hit hit = Container::hitTest(p);
    // A hit on the stage itself counts as no target, so a press on bare background dispatches no
    // pointer event.
    return hit.target == this ? nullptr : hit.target;
}

namespace {

// The button that is the target or holds it, if any.
Button* buttonOf(DisplayObject* node) {
    // The hit may be a node nested inside a button, so the search climbs the parents, starting
    // with the node itself.
    for (DisplayObject* n = node; n != nullptr; n = n->parent()) {
        if (auto* b = dynamic_cast<Button*>(n))
            return b;
    }
    return nullptr;
}

void dispatchPointer(DisplayObject& target, EventType type, Point p) {
    Event e(type, true);
    e.setStagePoint(p);
    target.dispatchEvent(e);
}

}  // namespace

bool Stage::handCursor() const {
    // The walk ends below the stage, so the stage's own hand cursor setting has no say.
    for (DisplayObject* n = hovered_.lock().get(); n != nullptr && n != this; n = n->parent()) {
        if (n->useHandCursor())
            return true;
    }
    return false;
}

void Stage::updateHover(Point p) {
    DisplayObject* target = targetAt(p);
    hovered_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    setButtonStates();
}

void Stage::setButtonStates() {
    Button* hoveredButton = buttonOf(hovered_.lock().get());
    Button* pressedButton = buttonOf(pressed_.lock().get());
    // Only the hovered button is lit: over, or down while it is also the pressed one.
    if (auto lit = lit_.lock(); lit && lit.get() != hoveredButton)
        lit->setState(Button::State::Up);
    lit_.reset();
    if (hoveredButton == nullptr)
        return;
    hoveredButton->setState(hoveredButton == pressedButton ? Button::State::Down : Button::State::Over);
    // weak_from_this yields the base type; the static cast holds because buttonOf found this
    // object with a dynamic_cast.
    lit_ = std::static_pointer_cast<Button>(hoveredButton->weak_from_this().lock());
}

void Stage::pointerMove(Point p) {
    updateHover(p);
}

void Stage::pointerLeave() {
    hovered_.reset();
    setButtonStates();
}

void Stage::pointerDown(Point p) {
    DisplayObject* target = targetAt(p);
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    // A press also sets the hover, so a button shows its down look even when no move came before
    // the press.
    hovered_ = pressed_;
    setButtonStates();
    if (target != nullptr)
        dispatchPointer(*target, EventType::PointerDown, p);
}

void Stage::pointerUp(Point p) {
    pointerRelease(p);
    updateHover(p);
}

void Stage::pointerRelease(Point p) {
    // Held strongly here while pressed_ is cleared, so the comparison below still works after
    // PointerUp listeners have run.
    DisplayObjectPtr pressed = pressed_.lock();
    pressed_.reset();
    DisplayObjectPtr target;
    if (DisplayObject* t = targetAt(p))
        target = t->weak_from_this().lock();
    // The strong `target` survives listeners that take it off the stage; the stage check below
    // then withholds the click. Pressing on one object and releasing on another gives the second a
    // PointerUp and no Click.
    if (target)
        dispatchPointer(*target, EventType::PointerUp, p);
    // The press and the release must land on the same, still living, target.
    if (target && target == pressed && target->stage() == this)
        dispatchPointer(*target, EventType::Click, p);
    // The press is over: the button under the pointer at the press goes back to its over look.
    setButtonStates();
}

void Stage::addDamage(const Rect& r) {
    if (allDamaged_ || r.empty())
        return;
    damage_.push_back(r);
}

std::vector<Rect> Stage::takeDamage() {
    std::vector<Rect> out;
    if (allDamaged_) {
        out.push_back({0, 0, width_, height_});
    } else {
        out = std::move(damage_);
    }
    // A moved-from vector has no guaranteed content, so it is cleared; after a full-stage take
    // this also drops the single areas.
    damage_.clear();
    allDamaged_ = false;
    return out;
}

}  // namespace fw::stage
