#pragma once

#include <vector>

#include "render/Compositor.h"
#include "render/PixelRect.h"
#include "render/RasterCache.h"
#include "stage/DisplayObject.h"

namespace fw::render {

// Plans how a display subtree is drawn in device pixels, as steps appended to `out`: drawings
// come from the raster cache with their effective colour transform applied, containers draw
// their children back to front, a button only its displayed look, hidden nodes nothing. Only
// drawings that reach `area` are planned; whoever composites the steps clips to it.
class Painter {
  public:
    Painter(RasterCache& cache, PixelRect area, std::vector<DrawOp>& out)
        : cache_(&cache), area_(area), ops_(&out) {}

    // Adds to `out` what painting `node` into `area` would ask the raster cache for, and draws
    // nothing: the walk a frame makes to learn its rasters before it composites.
    static void collect(const stage::DisplayObject& node, const stage::Affine& toDevice,
                        const stage::ColorTransform& ct, PixelRect area,
                        std::vector<RasterCache::Request>& out);

    // Outline every drawn node's bounds, to see what is where while debugging.
    void setOutlines(bool on) { outlines_ = on; }

    // `toDevice` maps the node's own space to device pixels; `ct` is its effective transform.
    void paint(const stage::DisplayObject& node, const stage::Affine& toDevice,
               const stage::ColorTransform& ct);

    // The device pixels a drawing of these bounds may touch: its enclosing pixels and the one
    // pixel around them that snapping a raster to whole pixels, or filtering it, can reach.
    static PixelRect reach(const stage::Rect& deviceBounds) {
        return PixelRect::enclosing(deviceBounds).inflated(1);
    }

  private:
    Painter(PixelRect area, std::vector<RasterCache::Request>& out) : area_(area), collected_(&out) {}

    void paintChild(const stage::DisplayObject& child, const stage::Affine& parentToDevice,
                    const stage::ColorTransform& parentCt);
    void paintDrawing(const stage::Drawing& drawing, const stage::Affine& toDevice,
                      const stage::ColorTransform& ct);
    void paintRaster(const std::shared_ptr<const SvgGraphic>& svg, const stage::Affine& toDevice,
                     const stage::ColorTransform& ct);
    void paintFilledRect(const stage::FilledRect& rect, const stage::Affine& toDevice,
                         const stage::ColorTransform& ct);
    void outline(const stage::Rect& deviceBounds);

    RasterCache* cache_ = nullptr;
    PixelRect area_;
    bool outlines_ = false;
    std::vector<DrawOp>* ops_ = nullptr;
    std::vector<RasterCache::Request>* collected_ = nullptr;  // set when only collecting
};

}  // namespace fw::render
