/*
 * Turns an Image into PNG bytes or a PNG file, and reads PNG files back through cairo. When
 * encoding, encodePng first scans the alpha to choose three or four channels. idatStream then
 * filters and deflates bands of rows in parallel and joins them into one zlib stream, and
 * encodeInto has libpng wrap that stream in chunks. The channel choice is passed to every stage,
 * because the filter distance, row length and header must agree on it. writePng adds only the file
 * output and its errors.
 */
#include "render/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "render/WorkerPool.h"

namespace fw::render {

namespace {

std::runtime_error pngError(const char* what, const std::filesystem::path& file, cairo_status_t status) {
    return std::runtime_error(std::string(what) + " " + file.string() + ": " +
                              cairo_status_to_string(status));
}

}  // namespace

namespace {

// libpng's write callback: the io pointer is the string that encodeInto registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

// libpng requires that its error handler never return. The message is copied first, as the jump
// lands at the setjmp in encodeInto, which then returns false.
[[noreturn]] void fail(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// Given a null handler instead, libpng would print its warnings to stderr.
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

// One row as PNG wants it: R, G, B (and straight A unless the image is opaque).
void pngRow(const std::uint32_t* row, int width, bool isOpaque, png_byte* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t a = p >> 24;
        if (isOpaque) {
            out[0] = static_cast<png_byte>(p >> 16), out[1] = static_cast<png_byte>(p >> 8),
            out[2] = static_cast<png_byte>(p);
            out += 3;
            continue;
        }
        // Undoes premultiplied alpha, rounding to nearest: with a = 128, a stored 64 gives (64 *
        // 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
        auto channel = [&](int shift) -> png_byte {
            const std::uint32_t c = (p >> shift) & 0xFF;
            return static_cast<png_byte>(a == 0 ? 0 : (c * 255 + a / 2) / a);
        };
        out[0] = channel(16), out[1] = channel(8), out[2] = channel(0), out[3] = static_cast<png_byte>(a);
        out += 4;
    }
}

// A run of rows filtered with SUB and deflated as a raw stream that another band's stream may
// follow (the last band ends the stream), with the Adler-32 of the filtered bytes.
struct Band {
    int first = 0, rows = 0;
    std::vector<unsigned char> deflated;
    // 1 is the Adler-32 of no bytes, the value a running checksum must start from.
    uLong adler = 1;
    // adler32_combine needs this length to append the band's checksum to those before it.
    std::size_t filteredBytes = 0;
    // Stays false when deflateInit2 fails and deflateBand returns early.
    bool ok = false;
};

void deflateBand(const Image& image, bool isOpaque, bool last, Band& band) {
    const int channels = isOpaque ? 3 : 4;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(channels);
    // Each filtered row starts with one byte that names its filter.
    std::vector<png_byte> row(rowBytes), filtered(1 + rowBytes);
    z_stream z{};
    // Negative window bits ask for raw deflate, with no zlib header or trailer. idatStream writes
    // those once around all the bands.
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    // Output room is set once for the whole band; the loop below never adds to it.
    band.deflated.resize(
        deflateBound(&z, static_cast<uLong>((1 + rowBytes) * static_cast<std::size_t>(band.rows))) + 16);
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    bool ok = true;
    for (int i = 0; i < band.rows && ok; ++i) {
        pngRow(image.row(band.first + i), image.width(), isOpaque, row.data());
        filtered[0] = PNG_FILTER_VALUE_SUB;
        // SUB stores the difference from the same channel one pixel to the left, and the first
        // pixel is stored as it is. Differences wrap modulo 256: 10 after 250 is stored as 16, and
        // a decoder gets 10 back from 16 + 250.
        for (std::size_t b = 0; b < rowBytes; ++b)
            filtered[1 + b] = static_cast<png_byte>(
                row[b] -
                (b >= static_cast<std::size_t>(channels) ? row[b - static_cast<std::size_t>(channels)] : 0));
        band.adler = adler32(band.adler, filtered.data(), static_cast<uInt>(filtered.size()));
        band.filteredBytes += filtered.size();
        z.next_in = filtered.data();
        z.avail_in = static_cast<uInt>(filtered.size());
        const bool end = i + 1 == band.rows;
        // A sync flush ends the band on a byte boundary without marking a final block, so the next
        // band can be appended directly. Only the last band may finish, since decoders stop at the
        // final block.
        const int flush = !end ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
        const int status = deflate(&z, flush);
        ok = status == Z_OK || status == Z_STREAM_END;
    }
    band.deflated.resize(band.deflated.size() - z.avail_out);
    deflateEnd(&z);
    band.ok = ok;
}

// The image's zlib stream for IDAT. Bands of rows are filtered and deflated on several threads
// and joined, as pigz does: libpng and zlib only ever deflate on one.
bool idatStream(const Image& image, bool isOpaque, std::vector<unsigned char>& out) {
    const int height = image.height();
    // Several bands are used only if each gets at least 64 rows. The height is at least 1 here
    // because encodePng refuses empty images, so no band is without rows.
    const int bands =
        std::clamp(height / 64, 1, static_cast<int>(WorkerPool::defaultThreads()));
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        // Boundaries come from the same rounded products, so bands meet without gaps or overlap:
        // 200 rows in 3 bands start at 0, 66 and 133.
        parts[static_cast<std::size_t>(i)].first = height * i / bands;
        parts[static_cast<std::size_t>(i)].rows = height * (i + 1) / bands - height * i / bands;
    }
    {
        // Leaving this scope joins the workers, so every band is complete before it is read below.
        // Each thread writes only its own element of parts.
        std::vector<std::jthread> workers;
        for (int i = 1; i < bands; ++i)
            workers.emplace_back(
                [&, i] { deflateBand(image, isOpaque, i + 1 == bands, parts[static_cast<std::size_t>(i)]); });
        deflateBand(image, isOpaque, bands == 1, parts[0]);
    }
    out = {0x78, 0x01};  // deflate, 32K window, fastest
    uLong adler = 1;
    // Both the bytes and the checksums must be joined in row order.
    for (const Band& band : parts) {
        if (!band.ok)
            return false;
        out.insert(out.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filteredBytes));
    }
    // The zlib trailer is the checksum of the uncompressed bytes, most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(adler >> shift));
    return true;
}

// Kept apart from encodePng so that nothing with a destructor lives across the setjmp.
bool encodeInto(const Image& image, bool isOpaque, const std::vector<unsigned char>& idat, std::string& bytes,
                std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, fail, ignoreWarning);
    if (png == nullptr) {
        error = "libpng cannot start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Any libpng error below comes back here as a nonzero setjmp. Neither pointer changes between
    // this point and such a jump, so both are still valid for the clean-up.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (error.empty())
            error = "libpng cannot start";
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, noFlush);
    // The colour type must match the channels deflateBand wrote, or readers would split the rows
    // wrongly.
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
    // Writes the signature and the chunks that precede the pixels, so all the png_set calls must
    // come before it.
    png_write_info(png, info);
    // The pixels are deflated already; libpng frames them and ends the file.
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), idat.data(), idat.size());
    // Written by hand because png_write_end raises an error when libpng has not compressed any
    // IDAT itself.
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string encodePng(const Image& image) {
    if (image.empty())
        throw std::runtime_error("cannot make a PNG of an empty image");
    const bool isOpaque = opaque(image);
    std::vector<unsigned char> idat;
    if (!idatStream(image, isOpaque, idat))
        throw std::runtime_error("cannot make a PNG: zlib failed");
    std::string bytes, error;
    bytes.reserve(idat.size() + 256);
    if (!encodeInto(image, isOpaque, idat, bytes, error))
        throw std::runtime_error("cannot make a PNG: " + error);
    return bytes;
}

void writePng(const Image& image, const std::filesystem::path& file) {
    std::string bytes;
    // Encoding comes before the file is opened, so a failure here leaves an existing file
    // untouched.
    try {
        bytes = encodePng(image);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("cannot write PNG " + file.string() + ": " + e.what());
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test after it also catches late write errors
    // as well as a failed open.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write PNG " + file.string() + ": " + std::strerror(errno));
}

Image readPng(const std::filesystem::path& file) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(file.c_str());
    // cairo reports failure through a surface in an error state, not a null pointer, and that
    // surface still has to be destroyed.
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
    // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return out;
}

}  // namespace fw::render
