#include "render/Painter.h"

#include <cmath>

#include "render/ColorKernel.h"
#include "stage/Button.h"
#include "stage/Container.h"
#include "stage/Drawing.h"

namespace fw::render {

namespace {

// Residual scales this close to 1 are drawn as exact pixel copies.
constexpr double kUnitScaleTolerance = 1e-6;

bool isUnit(double s) {
    return std::abs(std::abs(s) - 1) < kUnitScaleTolerance;
}

}  // namespace

void Painter::collect(const stage::DisplayObject& node, const stage::Affine& toDevice,
                      const stage::ColorTransform& ct, PixelRect area,
                      std::vector<RasterCache::Request>& out) {
    Painter(area, out).paint(node, toDevice, ct);
}

void Painter::paint(const stage::DisplayObject& node, const stage::Affine& toDevice,
                    const stage::ColorTransform& ct) {
    if (!node.visible())
        return;
    if (const auto* drawing = dynamic_cast<const stage::Drawing*>(&node)) {
        paintDrawing(*drawing, toDevice, ct);
    } else if (const auto* button = dynamic_cast<const stage::Button*>(&node)) {
        paintChild(button->displayedLook(), toDevice, ct);
    } else if (const auto* container = dynamic_cast<const stage::Container*>(&node)) {
        // Culling happens at the drawings: a container's bounds would cost a walk of its subtree.
        for (const auto& child : container->children())
            paintChild(*child, toDevice, ct);
    }
    if (outlines_ && dynamic_cast<const stage::Drawing*>(&node) == nullptr) {
        outline(toDevice.apply(node.localBounds()));
    }
}

void Painter::paintChild(const stage::DisplayObject& child, const stage::Affine& parentToDevice,
                         const stage::ColorTransform& parentCt) {
    if (!child.visible())
        return;
    paint(child, child.transform().then(parentToDevice), parentCt.concat(child.colorTransform()));
}

void Painter::paintDrawing(const stage::Drawing& drawing, const stage::Affine& toDevice,
                           const stage::ColorTransform& ct) {
    const stage::Rect device = toDevice.apply(drawing.graphic().bounds());
    if (!reach(device).intersects(area_))
        return;
    if (collected_ != nullptr) {
        if (const auto* svg = dynamic_cast<const SvgGraphic*>(&drawing.graphic())) {
            collected_->push_back({std::shared_ptr<const SvgGraphic>(drawing.graphicPtr(), svg),
                                   toDevice.scaleX, toDevice.scaleY, ct});
        }
        return;
    }
    if (const auto* svg = dynamic_cast<const SvgGraphic*>(&drawing.graphic())) {
        paintRaster(std::shared_ptr<const SvgGraphic>(drawing.graphicPtr(), svg), toDevice, ct);
    } else if (const auto* rect = dynamic_cast<const stage::FilledRect*>(&drawing.graphic())) {
        paintFilledRect(*rect, toDevice, ct);
    }
    if (outlines_)
        outline(device);
}

void Painter::paintRaster(const std::shared_ptr<const SvgGraphic>& svg, const stage::Affine& toDevice,
                          const stage::ColorTransform& ct) {
    const RasterCache::View view = cache_->get(svg, toDevice.scaleX, toDevice.scaleY, ct);
    if (view.image->empty())
        return;
    // What is left of the device scale after the raster's own (quantised) scale; the sign flips.
    const double rx = toDevice.scaleX / view.scaleX, ry = toDevice.scaleY / view.scaleY;
    double ex = rx * view.originX + toDevice.translateX, ey = ry * view.originY + toDevice.translateY;
    const bool exact = isUnit(rx) && isUnit(ry);
    if (exact) {
        // Whole-pixel placement keeps the raster's pixels as they are; it moves a drawing by at
        // most half a pixel, which `reach` allows for.
        ex = std::round(ex), ey = std::round(ey);
    }
    cairo_save(cr_);
    cairo_translate(cr_, ex, ey);
    cairo_scale(cr_, exact ? std::copysign(1.0, rx) : rx, exact ? std::copysign(1.0, ry) : ry);
    cairo_set_source_surface(cr_, view.image->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), exact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr_, 0, 0, view.image->width(), view.image->height());
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Painter::paintFilledRect(const stage::FilledRect& rect, const stage::Affine& toDevice,
                              const stage::ColorTransform& ct) {
    const auto alpha = static_cast<std::uint32_t>(std::lround(std::clamp(rect.alpha(), 0.0, 1.0) * 255));
    std::uint32_t straight = alpha << 24 | rect.rgb();
    if (!ct.isIdentity())
        straight = transformStraight(straight, ct);
    if ((straight >> 24) == 0)
        return;
    // A one-pixel repeating source carries the exact premultiplied colour; cairo's own colour
    // path premultiplies with a rounding of its own.
    Image colour(1, 1);
    colour.row(0)[0] = premultiply(straight);
    colour.markDirty();
    const stage::Rect d = toDevice.apply(rect.bounds());
    cairo_set_source_surface(cr_, colour.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_REPEAT);
    cairo_rectangle(cr_, d.x, d.y, d.width, d.height);
    cairo_fill(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);  // lets go of the one-pixel image
}

void Painter::outline(const stage::Rect& deviceBounds) {
    const PixelRect p = PixelRect::enclosing(deviceBounds);
    if (p.empty() || !p.intersects(area_))
        return;
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 1, 0, 1);
    cairo_set_line_width(cr_, 1);
    cairo_rectangle(cr_, p.x + 0.5, p.y + 0.5, p.width - 1, p.height - 1);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

}  // namespace fw::render
