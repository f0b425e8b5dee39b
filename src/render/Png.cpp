#include "render/Png.h"

#include <png.h>

#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw::render {

namespace {

std::runtime_error pngError(const char* what, const std::filesystem::path& file, cairo_status_t status) {
    return std::runtime_error(std::string(what) + " " + file.string() + ": " +
                              cairo_status_to_string(status));
}

}  // namespace

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool opaque(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] >> 24) != 0xFF)
                return false;
        }
    }
    return true;
}

// Straight RGBA bytes of one premultiplied row.
void straightRow(const std::uint32_t* row, int width, std::vector<png_byte>& out) {
    out.resize(static_cast<std::size_t>(width) * 4);
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t a = p >> 24;
        auto channel = [&](int shift) -> png_byte {
            const std::uint32_t c = (p >> shift) & 0xFF;
            return static_cast<png_byte>(a == 0 ? 0 : (c * 255 + a / 2) / a);
        };
        png_byte* o = &out[static_cast<std::size_t>(x) * 4];
        o[0] = channel(16), o[1] = channel(8), o[2] = channel(0), o[3] = static_cast<png_byte>(a);
    }
}

// Kept apart from encodePng so that nothing with a destructor lives across the setjmp.
bool encodeInto(const Image& image, bool isOpaque, std::string& bytes, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, fail, ignoreWarning);
    if (png == nullptr) {
        error = "libpng cannot start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> straight;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (error.empty())
            error = "libpng cannot start";
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, noFlush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
                 8, isOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    char key[] = "Software", value[] = "Facewright";
    png_text software{};
    software.compression = PNG_TEXT_COMPRESSION_NONE;
    software.key = key;
    software.text = value;
    png_set_text(png, info, &software, 1);
    png_write_info(png, info);
    if (isOpaque) {
        // cairo's pixels are 32-bit words: in memory B, G, R, A on a little-endian machine.
        if constexpr (std::endian::native == std::endian::little) {
            png_set_bgr(png);
            png_set_filler(png, 0, PNG_FILLER_AFTER);
        } else {
            png_set_filler(png, 0, PNG_FILLER_BEFORE);
        }
        for (int y = 0; y < image.height(); ++y)
            png_write_row(png, reinterpret_cast<png_const_bytep>(image.row(y)));
    } else {
        for (int y = 0; y < image.height(); ++y) {
            straightRow(image.row(y), image.width(), straight);
            png_write_row(png, straight.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string encodePng(const Image& image) {
    if (image.empty())
        throw std::runtime_error("cannot make a PNG of an empty image");
    std::string bytes, error;
    if (!encodeInto(image, opaque(image), bytes, error))
        throw std::runtime_error("cannot make a PNG: " + error);
    return bytes;
}

void writePng(const Image& image, const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = encodePng(image);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("cannot write PNG " + file.string() + ": " + e.what());
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write PNG " + file.string() + ": " + std::strerror(errno));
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
