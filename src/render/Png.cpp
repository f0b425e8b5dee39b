#include "render/Png.h"

#include <stdexcept>
#include <string>

namespace fw::render {

namespace {

std::runtime_error pngError(const char* what, const std::filesystem::path& file, cairo_status_t status) {
    return std::runtime_error(std::string(what) + " " + file.string() + ": " +
                              cairo_status_to_string(status));
}

}  // namespace

void writePng(const Image& image, const std::filesystem::path& file) {
    // cairo cannot make a 0x0 surface into a PNG, and a PNG of no pixels helps nobody.
    if (image.empty())
        throw std::runtime_error("cannot write PNG " + file.string() + ": the image is empty");
    cairo_status_t status = cairo_surface_write_to_png(image.surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw pngError("cannot write PNG", file, status);
}

Image readPng(const std::filesystem::path& file) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(file.c_str());
    cairo_status_t status = cairo_surface_status(loaded);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        throw pngError("cannot read PNG", file, status);
    }
    if (cairo_image_surface_get_format(loaded) == CAIRO_FORMAT_ARGB32)
        return Image::adopt(loaded);
    // Opaque and grey PNGs load in other formats; paint them into ARGB32.
    Image out(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_t* cr = cairo_create(out.surface());
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return out;
}

}  // namespace fw::render
