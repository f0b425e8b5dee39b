#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/Image.h"
#include "render/SvgRoot.h"
#include "stage/Drawing.h"

using GBytes = struct _GBytes;

namespace fw::render {

// A drawing's pixels at one device scale, cropped to its bounds: pixel (0, 0) of `image` is
// device pixel (originX, originY) of the drawing's own space scaled by (scaleX, scaleY).
struct Raster {
    Image image;
    int originX = 0;
    int originY = 0;
    double scaleX = 1;
    double scaleY = 1;
};

// A graphic drawn from an SVG file by librsvg. SVG user units are the drawing's own units, with
// the viewBox at (0, 0); the bounds are given by the caller (the artwork's manifest), and
// nothing outside them is drawn or hit. It keeps the file's text and parses it again for each
// raster: parsing costs a tenth of a millisecond, while a parsed document held for each of the
// artwork's fourteen hundred drawings would cost tens of megabytes.
class SvgGraphic final : public stage::Graphic {
  public:
    ~SvgGraphic() override;
    SvgGraphic(const SvgGraphic&) = delete;
    SvgGraphic& operator=(const SvgGraphic&) = delete;

    stage::Rect bounds() const override { return bounds_; }
    // True where the drawing is not fully transparent, judged on its pixels at scale 1
    // (rasterised on the first call and kept as a bit mask).
    bool hitTest(stage::Point local) const override;

    const std::filesystem::path& file() const { return file_; }

    // Draws the bounds at a positive scale into a new raster. Throws std::runtime_error naming
    // the file when librsvg fails to draw it. Safe to call from several threads at once.
    Raster rasterize(double scaleX, double scaleY) const;
    // The same pixels cropped to the box of those not fully transparent, which for most
    // artwork leaves out a third of the bounds' pixels. The first call finds the box in the
    // pixels; later ones, at any scale, draw only that box (widened by the pixel that
    // antialiasing at another scale may reach).
    Raster rasterizeDrawn(double scaleX, double scaleY) const;

  private:
    friend stage::GraphicPtr loadSvgGraphic(const std::filesystem::path&, stage::Rect);
    friend stage::GraphicPtr svgGraphicFromText(std::string_view, stage::Rect, const std::string&);
    // Takes `source`; read through once here so that a damaged drawing stops the load.
    static stage::GraphicPtr fromSource(GBytes* source, const std::filesystem::path& name, stage::Rect bounds);
    SvgGraphic(GBytes* source, const stage::Rect& viewport, std::filesystem::path file, stage::Rect bounds);
    Raster rasterizeArea(double scaleX, double scaleY, PixelRect area) const;

    GBytes* source_;
    std::filesystem::path file_;
    stage::Rect bounds_;
    // Where the SVG's user space maps onto cairo's (the viewBox, or the document's size).
    double viewportX_ = 0;
    double viewportY_ = 0;
    double viewportWidth_ = 0;
    double viewportHeight_ = 0;
    // What the drawing shows, in its own units, once a raster has been measured.
    mutable std::mutex measuring_;
    mutable std::optional<stage::Rect> visible_;

    struct HitMask {
        int originX = 0, originY = 0, width = 0, height = 0;
        std::vector<bool> opaque;
    };
    mutable std::once_flag hitMaskMade_;
    mutable std::unique_ptr<HitMask> hitMask_;
};

// Loads an SVG drawing. Throws std::runtime_error naming the file and the reason when the file is
// missing or is a document librsvg would refuse.
stage::GraphicPtr loadSvgGraphic(const std::filesystem::path& file, stage::Rect bounds);

// The same from SVG text made at run time; `name` stands for the file in messages.
stage::GraphicPtr svgGraphicFromText(std::string_view svg, stage::Rect bounds, const std::string& name);

}  // namespace fw::render
