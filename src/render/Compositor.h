#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/Image.h"
#include "render/PixelRect.h"

namespace fw::render {

// One step of a frame's compositing, planned on the UI thread and replayed by any thread.
struct DrawOp {
    enum class Kind { Raster, Fill, Outline };
    Kind kind = Kind::Raster;
    // Raster: `image` drawn with its pixel (0, 0) at (x, y), scaled by (scaleX, scaleY); `exact`
    // when that is a copy of whole pixels.
    std::shared_ptr<const Image> image;
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    bool exact = true;
    // Fill: `premultiplied` over `rect`, antialiased at fractional edges. Outline: `rect`'s frame.
    std::uint32_t premultiplied = 0;
    stage::Rect rect;
    // The device pixels the step may touch.
    PixelRect reach;
};

// Paints `band` of `target` with the opaque `stageRgb` and then every step that reaches it,
// back to front; no pixel outside the band is touched. With `ownSurfaces` the band and the
// sources get cairo surfaces of their own over the same pixels, so that several threads may
// composite disjoint bands of one target at once (cairo and pixman objects are not shared
// between threads); else the images' own surfaces are drawn with.
void compositeBand(Image& target, PixelRect band, std::uint32_t stageRgb, const std::vector<DrawOp>& ops,
                   bool ownSurfaces);

}  // namespace fw::render
