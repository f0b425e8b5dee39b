#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "render/Image.h"
#include "stage/ColorTransform.h"

namespace fw::render {

// One channel through the transform: clamp(c * multiplier + offset, 0, 255), rounded to the
// nearest integer (halves up). Rounding rather than truncating keeps the products that should be
// whole exact: 255 * (RR / 255) lands a hair below RR in floating point, and must still give RR.
std::uint8_t transformChannel(int c, double multiplier, double offset);

// One straight 0xAARRGGBB colour through the transform, every channel by `transformChannel`.
std::uint32_t transformStraight(std::uint32_t straightArgb, const stage::ColorTransform& ct);

// A colour transform prepared for premultiplied ARGB32 pixels. Each pixel is un-premultiplied
// (rounded to nearest), each straight channel mapped by `transformChannel` (alpha too), and the
// result premultiplied again (rounded to nearest). A fully transparent pixel counts as
// straight black, so a positive alpha offset can make it show.
class ColorKernel {
  public:
    explicit ColorKernel(const stage::ColorTransform& ct);

    std::uint32_t operator()(std::uint32_t premultiplied) const;
    void apply(const std::uint32_t* src, std::uint32_t* dst, std::size_t count) const;

  private:
    // Straight in, straight out; the colour tables hold the result already shifted into place.
    std::array<std::uint32_t, 256> red_{}, green_{}, blue_{};
    std::array<std::uint8_t, 256> alpha_{};
    // The same colour tables unshifted, for pixels that must be premultiplied again.
    std::array<std::uint8_t, 256> red8_{}, green8_{}, blue8_{};
    const std::array<std::uint8_t, 256>* unpremultiplied_;
    std::uint32_t transparent_ = 0;
};

// Applies `ct` to every pixel in place; the identity transform touches nothing.
void applyColorTransform(Image& image, const stage::ColorTransform& ct);
// A transformed copy of `src`.
Image colorTransformed(const Image& src, const stage::ColorTransform& ct);

}  // namespace fw::render
