#pragma once

#include <cstdint>
#include <memory>

#include "stage/DisplayObject.h"

namespace fw::stage {

// Something that can be drawn: the display tree knows only its bounds and where it is opaque;
// the renderer knows how to turn it into pixels.
class Graphic {
  public:
    virtual ~Graphic() = default;
    virtual Rect bounds() const = 0;
    // Whether the graphic draws anything at this point of its own space.
    virtual bool hitTest(Point local) const = 0;
};

// A rectangle filled with one colour.
class FilledRect final : public Graphic {
  public:
    FilledRect(Rect rect, std::uint32_t rgb, double alpha = 1.0)
        : rect_(rect), rgb_(rgb & 0xFFFFFFu), alpha_(alpha) {}
    Rect bounds() const override { return rect_; }
    bool hitTest(Point local) const override { return rect_.contains(local); }
    std::uint32_t rgb() const { return rgb_; }
    double alpha() const { return alpha_; }

  private:
    Rect rect_;
    std::uint32_t rgb_;
    double alpha_;
};

using GraphicPtr = std::shared_ptr<const Graphic>;

// A leaf that shows one graphic. A drawing is never an event target itself: a hit on it makes
// its nearest interactive ancestor the target.
class Drawing final : public DisplayObject {
  public:
    explicit Drawing(GraphicPtr graphic) : graphic_(std::move(graphic)) {}
    const Graphic& graphic() const { return *graphic_; }
    const GraphicPtr& graphicPtr() const { return graphic_; }

    Rect localBounds() const override { return graphic_->bounds(); }
    Hit hitTest(Point parentPoint) const override;

  private:
    GraphicPtr graphic_;
};

}  // namespace fw::stage
