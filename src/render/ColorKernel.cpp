/*
 * Applies a colour transform to premultiplied ARGB pixels. Building a ColorKernel works out the
 * result for all 256 values of each channel, so each pixel then needs only table lookups and small
 * integer multiplications. A pixel is unpremultiplied, looked up, and premultiplied again with its
 * new alpha. The two image functions run the kernel row by row, one in place and one into a new
 * image.
 */
#include "render/ColorKernel.h"

#include <cmath>

namespace fw::render {

namespace {

// round(a * b / 255) for a, b in 0..255, exactly.
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    // For 128 and 255: t = 32640 + 128 = 32768, and (32768 + 128) >> 8 = 128.
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// unpremultiplied[a][p] = round(p * 255 / a), capped at 255: a table so the inner loop never divides.
struct Unpremultiply {
    std::array<std::array<std::uint8_t, 256>, 256> table{};
    Unpremultiply() {
        // Row 0 stays zero, as alpha 0 would divide by zero.
        for (std::uint32_t a = 1; a < 256; ++a) {
            for (std::uint32_t p = 0; p < 256; ++p) {
                // Adding a / 2 rounds to nearest: a = 128, p = 64 gives (16320 + 64) / 128 = 128.
                // The cap matters where p exceeds a.
                table[a][p] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (p * 255 + a / 2) / a));
            }
        }
    }
};

const Unpremultiply& unpremultiplyTable() {
    // Built once on first use and kept until the program ends, so kernels can hold a pointer into
    // it.
    static const Unpremultiply t;
    return t;
}

}  // namespace

std::uint8_t transformChannel(int c, double multiplier, double offset) {
    // Rounds halves up. The limits are tested before the cast, because converting an out-of-range
    // double to a byte is undefined.
    double v = std::floor(c * multiplier + offset + 0.5);
    if (!(v > 0))
        return 0;  // also NaN
    if (v >= 255)
        return 255;
    return static_cast<std::uint8_t>(v);
}

std::uint32_t transformStraight(std::uint32_t argb, const stage::ColorTransform& ct) {
    auto ch = [argb](int shift) { return static_cast<int>((argb >> shift) & 0xFF); };
    return std::uint32_t{transformChannel(ch(24), ct.alphaMultiplier, ct.alphaOffset)} << 24 |
           std::uint32_t{transformChannel(ch(16), ct.redMultiplier, ct.redOffset)} << 16 |
           std::uint32_t{transformChannel(ch(8), ct.greenMultiplier, ct.greenOffset)} << 8 |
           transformChannel(ch(0), ct.blueMultiplier, ct.blueOffset);
}

ColorKernel::ColorKernel(const stage::ColorTransform& ct)
    : unpremultiplied_(unpremultiplyTable().table.data()) {
    for (int c = 0; c < 256; ++c) {
        auto i = static_cast<std::size_t>(c);
        // Red and green are stored already shifted for the opaque path; the red8_, green8_ and
        // blue8_ copies are plain bytes for multiplying by alpha.
        red_[i] = std::uint32_t{transformChannel(c, ct.redMultiplier, ct.redOffset)} << 16;
        green_[i] = std::uint32_t{transformChannel(c, ct.greenMultiplier, ct.greenOffset)} << 8;
        blue_[i] = transformChannel(c, ct.blueMultiplier, ct.blueOffset);
        alpha_[i] = transformChannel(c, ct.alphaMultiplier, ct.alphaOffset);
        red8_[i] = static_cast<std::uint8_t>(red_[i] >> 16);
        green8_[i] = static_cast<std::uint8_t>(green_[i] >> 8);
        blue8_[i] = static_cast<std::uint8_t>(blue_[i]);
    }
    // A fully transparent pixel counts as black with alpha 0, which an alpha offset can still make
    // visible.
    transparent_ = premultiply(std::uint32_t{alpha_[0]} << 24 | red_[0] | green_[0] | blue_[0]);
}

// With alpha halved and colours unchanged, 0x80400000 has red 64 restored to 128, alpha 128 mapped
// to 64, and red scaled back to 32, giving 0x40200000.
std::uint32_t ColorKernel::operator()(std::uint32_t p) const {
    const std::uint32_t a = p >> 24;
    if (a == 0)
        return transparent_;
    std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (a != 255) {
        const auto& un = unpremultiplied_[a];
        r = un[r], g = un[g], b = un[b];
    }
    const std::uint32_t a2 = alpha_[a];
    if (a2 == 255)
        return 0xFF000000u | red_[r] | green_[g] | blue_[b];
    if (a2 == 0)
        return 0;
    return a2 << 24 | mul255(red8_[r], a2) << 16 | mul255(green8_[g], a2) << 8 | mul255(blue8_[b], a2);
}

void ColorKernel::apply(const std::uint32_t* src, std::uint32_t* dst, std::size_t count) const {
    // Artwork is mostly flat colour: runs of one pixel value cost one comparison each.
    std::uint32_t lastIn = 0, lastOut = transparent_;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = src[i];
        // The starting pair, 0 and transparent_, is already a correct result. The source is read
        // before the target is written, so both may be the same row.
        if (p != lastIn) {
            lastIn = p;
            lastOut = (*this)(p);
        }
        dst[i] = lastOut;
    }
}

void applyColorTransform(Image& image, const stage::ColorTransform& ct) {
    if (ct.isIdentity() || image.empty())
        return;
    ColorKernel kernel(ct);
    for (int y = 0; y < image.height(); ++y) {
        std::uint32_t* row = image.row(y);
        kernel.apply(row, row, static_cast<std::size_t>(image.width()));
    }
    image.markDirty();
}

Image colorTransformed(const Image& src, const stage::ColorTransform& ct) {
    // The pixels start unset, and the loop below writes every one.
    Image out = Image::unfilled(src.width(), src.height());
    if (src.empty())
        return out;
    ColorKernel kernel(ct);
    for (int y = 0; y < src.height(); ++y) {
        kernel.apply(src.row(y), out.row(y), static_cast<std::size_t>(src.width()));
    }
    out.markDirty();
    return out;
}

}  // namespace fw::render
