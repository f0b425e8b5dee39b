/*
 * Replays a planned list of drawing steps onto one rectangular band of an image through cairo. A
 * context is made for the band, clipped to it and painted with the stage colour, then handed in
 * list order to one helper for each kind of step. All steps draw with that one context, so a
 * helper must leave its transform and clip as it found them.
 */
#include "render/Compositor.h"

#include <cairo.h>

namespace fw::render {

namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A new surface over rows `first` to `first + rows` of `image`'s pixels.
SurfacePtr surfaceOver(const Image& image, int first, int rows) {
    cairo_surface_t* s = image.surface();
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // The surface only borrows the image's memory, so it must be gone before the image is. The
    // offset is widened before the multiplication, which keeps large images from overflowing an
    // int.
    return {cairo_image_surface_create_for_data(data + static_cast<std::ptrdiff_t>(first) * stride,
                                                CAIRO_FORMAT_ARGB32, image.width(), rows, stride),
            &cairo_surface_destroy};
}

SurfacePtr sourceOf(const Image& image, bool ownSurfaces) {
    if (ownSurfaces)
        return surfaceOver(image, 0, image.height());
    // The extra reference pays for the destroy in the deleter, so callers drop the result the same
    // way in both cases.
    return {cairo_surface_reference(image.surface()), &cairo_surface_destroy};
}

void drawRaster(cairo_t* cr, const DrawOp& op, bool ownSurfaces) {
    const SurfacePtr source = sourceOf(*op.image, ownSurfaces);
    cairo_save(cr);
    cairo_translate(cr, op.x, op.y);
    cairo_scale(cr, op.scaleX, op.scaleY);
    // Set after the translation and scale, because cairo ties a source to the user space in force
    // when it is set.
    cairo_set_source_surface(cr, source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), op.exact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, 0, 0, op.image->width(), op.image->height());
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawFill(cairo_t* cr, const DrawOp& op) {
    // A one-pixel repeating source carries the exact premultiplied colour; cairo's own colour
    // path premultiplies with a rounding of its own.
    Image colour(1, 1);
    colour.row(0)[0] = op.premultiplied;
    colour.markDirty();
    cairo_set_source_surface(cr, colour.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_rectangle(cr, op.rect.x, op.rect.y, op.rect.width, op.rect.height);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);  // lets go of the one-pixel image
}

void drawOutline(cairo_t* cr, const DrawOp& op) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_set_line_width(cr, 1);
    // Half a pixel inwards, a line of width 1 covers whole pixels: x = 10 and width = 5 give a
    // path from 10.5 to 14.5, which fills columns 10 and 14 and stays inside the rectangle.
    cairo_rectangle(cr, op.rect.x + 0.5, op.rect.y + 0.5, op.rect.width - 1, op.rect.height - 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void compositeBand(Image& target, PixelRect band, std::uint32_t stageRgb, const std::vector<DrawOp>& ops,
                   bool ownSurfaces) {
    band = band.intersected(target.rect());
    if (band.empty())
        return;
    SurfacePtr surface = ownSurfaces ? surfaceOver(target, band.y, band.height) : sourceOf(target, false);
    // The band's surface starts at target row `band.y`. The offset lets the steps keep using
    // target coordinates: with `band.y` = 100, y = 100 lands on row 0.
    if (ownSurfaces)
        cairo_surface_set_device_offset(surface.get(), 0, -band.y);
    CairoPtr owned(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cr = owned.get();
    cairo_rectangle(cr, band.x, band.y, band.width, band.height);
    cairo_clip(cr);
    // The background replaces whatever the band held before; the steps after it blend.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, ((stageRgb >> 16) & 0xFF) / 255.0, ((stageRgb >> 8) & 0xFF) / 255.0,
                         (stageRgb & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const DrawOp& op : ops) {
        if (!op.reach.intersects(band))
            continue;
        switch (op.kind) {
            case DrawOp::Kind::Raster:
                drawRaster(cr, op, ownSurfaces);
                break;
            case DrawOp::Kind::Fill:
                drawFill(cr, op);
                break;
            case DrawOp::Kind::Outline:
                drawOutline(cr, op);
                break;
        }
    }
}

}  // namespace fw::render
