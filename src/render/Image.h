#pragma once

#include <cairo.h>

#include <cstdint>

#include "render/PixelRect.h"
#include "stage/Geometry.h"

namespace fw::render {

// An ARGB image in cairo's layout: 32-bit native-endian 0xAARRGGBB words, colour premultiplied by
// alpha (the layout SDL calls ARGB8888). It owns its cairo image surface, or wraps a caller's
// pixel buffer that must outlive it. Move-only; `clone` makes a deep copy.
class Image {
  public:
    Image() = default;
    // A transparent image; width or height 0 gives an empty image.
    Image(int width, int height);
    // An image whose pixels are left as the memory had them, for who writes every one.
    static Image unfilled(int width, int height);
    // Wraps `pixels` (rows `strideBytes` apart, a multiple of 4) without owning them.
    static Image wrap(std::uint32_t* pixels, int width, int height, int strideBytes);
    // Takes ownership of an ARGB32 image surface.
    static Image adopt(cairo_surface_t* surface);

    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    Image clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    PixelRect rect() const { return {0, 0, width_, height_}; }
    // Null for an empty image.
    cairo_surface_t* surface() const { return surface_; }

    // Straight (not premultiplied) 0xAARRGGBB: what tests and colour pickers compare.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t straightArgb);
    // The stored premultiplied word.
    std::uint32_t premultipliedPixel(int x, int y) const { return row(y)[x]; }
    void fill(std::uint32_t straightArgb);

    // Raw rows for kernels. Call `markDirty` after writing through them so cairo sees the change.
    std::uint32_t* row(int y);
    const std::uint32_t* row(int y) const;
    int strideWords() const { return strideBytes_ / 4; }
    void markDirty();

  private:
    Image(int width, int height, bool cleared);

    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int strideBytes_ = 0;
};

// Straight <-> premultiplied conversion of one 0xAARRGGBB word, rounded to nearest.
std::uint32_t premultiply(std::uint32_t straightArgb);
std::uint32_t unpremultiply(std::uint32_t premultipliedArgb);

// Copies the pixels of `r`, widened to whole pixels and clipped to `src`, into a new image of
// that clipped size whose (0, 0) is the clipped rectangle's top-left pixel. A rectangle that
// misses `src` gives an empty image.
Image copyRect(const Image& src, const stage::Rect& r);

// The smallest rectangle holding every pixel of `image` that is not fully transparent; empty when
// there is none.
PixelRect visibleBox(const Image& image);

}  // namespace fw::render
