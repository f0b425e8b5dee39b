/*
 * Walks a display tree depth first, combining transforms and colour transforms on the way down,
 * and appends drawing steps in paint order, so later steps cover earlier ones. The same walk runs
 * in two modes: one plans the steps, the other only notes which rasters the cache would be asked
 * for. Both modes share the visibility and culling tests, which keeps the noted rasters in line
 * with the planned ones.
 */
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

// The sign is ignored because a mirrored drawing, with a scale of -1, still maps whole pixels to
// whole pixels.
bool isUnit(double s) {
    return std::abs(std::abs(s) - 1) < kUnitScaleTolerance;
}

}  // namespace

void Painter::collect(const stage::DisplayObject& node, const stage::Affine& toDevice,
                      const stage::ColorTransform& ct, PixelRect area,
                      std::vector<RasterCache::Request>& out) {
    // This constructor leaves the cache and the step list null and outlines off, so nothing
    // reached while collecting may use them.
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
    // Drawings outline themselves after their culling test. Other nodes are outlined here, after
    // their children, so the frame lies on top of them.
    if (outlines_ && dynamic_cast<const stage::Drawing*>(&node) == nullptr) {
        outline(toDevice.apply(node.localBounds()));
    }
}

void Painter::paintChild(const stage::DisplayObject& child, const stage::Affine& parentToDevice,
                         const stage::ColorTransform& parentCt) {
    if (!child.visible())
        return;
    // The child's transform comes first, then the parent's: an offset of 10 under a parent scale
    // of 2 ends up 20 device pixels away.
    paint(child, child.transform().then(parentToDevice), parentCt.concat(child.colorTransform()));
}

void Painter::paintDrawing(const stage::Drawing& drawing, const stage::Affine& toDevice,
                           const stage::ColorTransform& ct) {
    const stage::Rect device = toDevice.apply(drawing.graphic().bounds());
    if (!reach(device).intersects(area_))
        return;
    if (collected_ != nullptr) {
        if (const auto* svg = dynamic_cast<const SvgGraphic*>(&drawing.graphic())) {
            // The pointer shares ownership with the drawing's graphic, so the graphic lives at
            // least as long as the request. Filled rectangles need no raster and add no request.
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
    RasterCache::View view = cache_->get(svg, toDevice.scaleX, toDevice.scaleY, ct);
    if (view.image->empty())
        return;
    // What is left of the device scale after the raster's own; the sign flips.
    const double rx = toDevice.scaleX / view.scaleX, ry = toDevice.scaleY / view.scaleY;
    DrawOp op;
    // The origin is measured in raster pixels, so only the residual scale applies to it: with rx =
    // -1, an origin of 4 and a translation of 100, x becomes 96.
    op.x = rx * view.originX + toDevice.translateX, op.y = ry * view.originY + toDevice.translateY;
    op.exact = isUnit(rx) && isUnit(ry);
    if (op.exact) {
        // Whole-pixel placement keeps the raster's pixels as they are; it moves a drawing by at
        // most half a pixel, which `reach` allows for.
        op.x = std::round(op.x), op.y = std::round(op.y);
        // Drops the tiny error that `isUnit` tolerated and keeps the mirroring.
        op.scaleX = std::copysign(1.0, rx), op.scaleY = std::copysign(1.0, ry);
    } else {
        op.scaleX = rx, op.scaleY = ry;
    }
    const double w = view.image->width(), h = view.image->height();
    // Worked out from the final placement, after any snapping, so it matches what the compositor
    // will draw.
    op.reach = reach(stage::Affine{op.scaleX, op.scaleY, op.x, op.y}.apply(stage::Rect{0, 0, w, h}));
    op.image = std::move(view.image);
    ops_->push_back(std::move(op));
}

void Painter::paintFilledRect(const stage::FilledRect& rect, const stage::Affine& toDevice,
                              const stage::ColorTransform& ct) {
    // An alpha of 0.5 gives 127.5 and rounds to 128. Clamping first keeps the value within the
    // eight bits it is shifted into.
    const auto alpha = static_cast<std::uint32_t>(std::lround(std::clamp(rect.alpha(), 0.0, 1.0) * 255));
    std::uint32_t straight = alpha << 24 | rect.rgb();
    if (!ct.isIdentity())
        straight = transformStraight(straight, ct);
    // Tested after the transform, since an alpha offset can make a transparent rectangle visible,
    // or a visible one vanish.
    if ((straight >> 24) == 0)
        return;
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.premultiplied = premultiply(straight);
    op.rect = toDevice.apply(rect.bounds());
    op.reach = reach(op.rect);
    ops_->push_back(std::move(op));
}

void Painter::outline(const stage::Rect& deviceBounds) {
    const PixelRect p = PixelRect::enclosing(deviceBounds);
    if (p.empty() || !p.intersects(area_))
        return;
    DrawOp op;
    op.kind = DrawOp::Kind::Outline;
    op.rect = p.toRect();
    // Not widened like the other steps, because the stroke stays inside these pixels.
    op.reach = p;
    ops_->push_back(std::move(op));
}

}  // namespace fw::render
