/*
 * Keeps ARGB32 pixels in a cairo surface and converts between straight and premultiplied colour.
 * New non-empty images are built through `adopt`, which reads size and stride back from the
 * surface, so the cached fields agree with it. Large images borrow their memory from the pixel
 * buffer pool, and a cairo callback returns it when the last reference to the surface goes, which
 * may be later than the Image. Code that writes pixels gets them from `row`, which flushes cairo
 * first, and ends with `markDirty`.
 */
#include "render/Image.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "render/PixelBuffers.h"

namespace fw::render {

namespace {

// round(a * b / 255) for a, b in 0..255, exactly, without a division.
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    // For 255 * 255, t is 65153 and t >> 8 is 254; adding that back gives 65407, and the second
    // shift yields the right 255.
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Cairo reports failure through a surface in an error state, not through null. The surface is
// destroyed before the throw, so the caller must not touch it again.
void checkSurface(cairo_surface_t* s) {
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::string why = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        throw std::runtime_error("cannot create image: " + why);
    }
}

// Travels with a pooled surface, because `release` needs the buffer's real capacity, which can
// exceed stride * height.
struct Buffer {
    void* data;
    std::size_t capacity;
};

// Cairo identifies user data by the key's address; the value is never read.
const cairo_user_data_key_t kBufferKey{};

void giveBack(void* buffer) {
    auto* b = static_cast<Buffer*>(buffer);
    pixel_buffers::release(b->data, b->capacity);
    delete b;
}

// A transparent surface on a pooled buffer, or null when it is too small to be worth it.
cairo_surface_t* pooledSurface(int width, int height, bool cleared) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    // An impossible width gives a negative stride, which would turn into a huge byte count, so the
    // stride is tested first. Null sends the constructor on to cairo's own allocation, whose
    // status is then checked.
    if (stride <= 0 || bytes < pixel_buffers::kMinBytes)
        return nullptr;
    auto buffer = std::make_unique<Buffer>();
    buffer->data = pixel_buffers::acquire(bytes, buffer->capacity, cleared);
    cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(buffer->data),
                                                             CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_set_user_data(s, &kBufferKey, buffer.get(), &giveBack) == CAIRO_STATUS_SUCCESS) {
        // The surface owns the record from here on, and `giveBack` deletes it. Letting go any
        // earlier would leak it if attaching failed.
        buffer.release();
        return s;
    }
    pixel_buffers::release(buffer->data, buffer->capacity);
    // Throws if the surface itself could not be made. Getting past it means that only attaching
    // the record failed.
    checkSurface(s);
    cairo_surface_destroy(s);
    throw std::runtime_error("cannot create image: out of memory");
}

}  // namespace

std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    // Every fully transparent colour becomes the single word 0, which `visibleBox` relies on.
    if (a == 0)
        return 0;
    return (a << 24) | (mul255((argb >> 16) & 0xFF, a) << 16) | (mul255((argb >> 8) & 0xFF, a) << 8) |
           mul255(argb & 0xFF, a);
}

std::uint32_t unpremultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128. The cap matters
    // for words whose colour exceeds their alpha, as a wrapped buffer may hold: c = 200 at a = 100
    // would give 510 and spill into the next channel.
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((argb >> 16) & 0xFF) << 16) | (un((argb >> 8) & 0xFF) << 8) | un(argb & 0xFF);
}

Image::Image(int width, int height) : Image(width, height, true) {}

Image Image::unfilled(int width, int height) {
    return Image(width, height, false);
}

// `cleared` matters only to pooled memory; surfaces that cairo allocates start out zeroed.
Image::Image(int width, int height, bool cleared) {
    if (width <= 0 || height <= 0)
        return;
    cairo_surface_t* s = pooledSurface(width, height, cleared);
    if (s == nullptr) {
        s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        checkSurface(s);
    }
    *this = adopt(s);
}

Image Image::wrap(std::uint32_t* pixels, int width, int height, int strideBytes) {
    if (width <= 0 || height <= 0)
        return {};
    // Negative strides fail here too. Whole words are required because rows are handed out as
    // 32-bit pointers and `strideWords` divides by 4.
    if (pixels == nullptr || strideBytes < width * 4 || strideBytes % 4 != 0) {
        throw std::invalid_argument(
            "Image::wrap: the buffer needs at least width * 4 bytes a row, in whole words");
    }
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                             CAIRO_FORMAT_ARGB32, width, height, strideBytes);
    checkSurface(s);
    return adopt(s);
}

Image Image::adopt(cairo_surface_t* surface) {
    // Ownership passes even on failure: the surface is destroyed before the throw, so the caller
    // must not destroy it again.
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_destroy(surface);
        throw std::invalid_argument("Image::adopt: the surface must be ARGB32");
    }
    Image img;
    img.surface_ = surface;
    img.width_ = cairo_image_surface_get_width(surface);
    img.height_ = cairo_image_surface_get_height(surface);
    img.strideBytes_ = cairo_image_surface_get_stride(surface);
    return img;
}

Image::Image(Image&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      strideBytes_(std::exchange(other.strideBytes_, 0)) {}

Image& Image::operator=(Image&& other) noexcept {
    // Without this test, a move onto itself would destroy the surface it is about to keep.
    if (this != &other) {
        if (surface_ != nullptr)
            cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        strideBytes_ = std::exchange(other.strideBytes_, 0);
    }
    return *this;
}

Image::~Image() {
    if (surface_ != nullptr)
        cairo_surface_destroy(surface_);
}

// The copy owns its memory even when this image wraps a caller's buffer, and its stride may
// differ.
Image Image::clone() const {
    return copyRect(*this, rect().toRect());
}

std::uint32_t* Image::row(int y) {
    // Completes any drawing cairo still has pending, so that direct access sees current pixels.
    // The image must not be empty and `y` must be a valid row.
    cairo_surface_flush(surface_);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                            static_cast<std::ptrdiff_t>(y) * strideBytes_);
}

const std::uint32_t* Image::row(int y) const {
    return const_cast<Image*>(this)->row(y);
}

void Image::markDirty() {
    if (surface_ != nullptr)
        cairo_surface_mark_dirty(surface_);
}

std::uint32_t Image::pixel(int x, int y) const {
    return unpremultiply(premultipliedPixel(x, y));
}

// Low alphas lose colour detail in the stored form: 0x01800000 is stored as 0x01010000, and
// `pixel` then returns 0x01FF0000.
void Image::setPixel(int x, int y, std::uint32_t straightArgb) {
    row(y)[x] = premultiply(straightArgb);
    markDirty();
}

void Image::fill(std::uint32_t straightArgb) {
    std::uint32_t p = premultiply(straightArgb);
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* r = row(y);
        std::fill(r, r + width_, p);
    }
    markDirty();
}

Image copyRect(const Image& src, const stage::Rect& r) {
    PixelRect area = PixelRect::enclosing(r).intersected(src.rect());
    if (area.empty())
        return {};
    // The loop below overwrites every pixel, so clearing would be wasted. It copies row by row
    // because the two strides can differ.
    Image out = Image::unfilled(area.width, area.height);
    const auto bytes = static_cast<std::size_t>(area.width) * 4;
    for (int y = 0; y < area.height; ++y)
        std::memcpy(out.row(y), src.row(area.y + y) + area.x, bytes);
    out.markDirty();
    return out;
}

PixelRect visibleBox(const Image& image) {
    int left = image.width(), right = 0, top = -1, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.row(y);
        int first = 0;
        while (first < image.width() && row[first] == 0)
            ++first;
        // Skipping blank rows also guarantees that the backward scan below stops, at `first` at
        // the latest.
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (row[last] == 0)
            --last;
        if (top < 0)
            top = y;
        bottom = y + 1;
        // `right` and `bottom` are exclusive: visible pixels in columns 3 to 6 give left = 3,
        // right = 7 and a width of 4.
        left = std::min(left, first);
        right = std::max(right, last + 1);
    }
    if (top < 0)
        return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace fw::render
