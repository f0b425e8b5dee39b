#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stage/Container.h"

namespace fw::stage {

class Button;

// The top of the display tree: no scaling, origin at the top-left, one background colour.
// It turns pointer input into events, remembers which areas changed, and dispatches Resize,
// Activate and Deactivate to its own listeners.
class Stage final : public Container {
  public:
    Stage(double width, double height);

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void resize(double width, double height);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    bool focused() const { return focused_; }
    void setFocus(bool focused);

    // Pointer input in stage coordinates. A click is a press and a release on the same target;
    // buttons under the pointer show their over look, a pressed one its down look.
    void pointerMove(Point p);
    void pointerDown(Point p);
    void pointerUp(Point p);
    // pointerUp without its hover test (the hover stays where the last move left it): for a
    // caller that shows the click's frame first and then moves the pointer to `p`, since a click
    // that changes the scene would otherwise test the new scene before any of it is on screen.
    void pointerRelease(Point p);
    void pointerLeave();
    // The event target at a point, or null.
    DisplayObject* targetAt(Point p) const;
    // Whether the pointer is over something that asks for the hand cursor.
    bool handCursor() const;

    // Damage: areas in stage coordinates drawn differently since the last take.
    void addDamage(const Rect& r);
    void damageAll() { allDamaged_ = true; }
    bool allDamaged() const { return allDamaged_; }
    // Returns the damaged areas (the whole stage after a resize or damageAll) and forgets them.
    std::vector<Rect> takeDamage();
    bool hasDamage() const { return allDamaged_ || !damage_.empty(); }

  private:
    void updateHover(Point p);
    void setButtonStates();

    double width_, height_;
    std::uint32_t color_ = 0xFFFFFF;
    bool focused_ = true;
    bool allDamaged_ = true;
    std::vector<Rect> damage_;
    std::weak_ptr<DisplayObject> hovered_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<Button> lit_;
};

}  // namespace fw::stage
