/*
 * Checks the colour transform on premultiplied images, first with worked pixels and then against
 * the rule in floating point. A pixel is turned into straight colour, each channel is multiplied,
 * offset, rounded and clamped, and the result is premultiplied again. The last test repeats these
 * steps by hand for a wide range of pixels and demands exact equality.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PixelGrid.h"
#include "render/ColorKernel.h"

namespace fw::render {
namespace {

using stage::ColorTransform;
using testing::imageOf;
using testing::pixelsAre;
using testing::swatch;

TEST(render_ColorKernel, NearBlackTakes245OffEveryColourChannelAndKeepsAlpha) {
    // White becomes 255 - 245 = 10, or 0x0A, while grey 128 would fall below zero and stops at 0.
    // The half transparent white gives the same 0x0A, because the offset applies to straight
    // colour.
    Image img = imageOf({
        {0xFFFFFFFF, 0xFF808080},
        {0x80FFFFFF, 0x00000000},
    });
    applyColorTransform(img, ColorTransform::nearBlack());
    EXPECT_TRUE(pixelsAre(img, {
                                   {0xFF0A0A0A, 0xFF000000},
                                   {0x800A0A0A, 0x00000000},
                               }));
}

TEST(render_ColorKernel, OnePixelCases) {
    struct Case {
        const char* what;
        std::uint32_t in;
        ColorTransform ct;
        std::uint32_t out;
    };
    // On light grey, 204 * 128 / 255 = 102.4 rounds to 102, or 0x66. Half of 3 is 1.5 and rounds
    // up to 2; half of alpha 255 is 127.5 and gives 0x80.
    const Case cases[] = {
        {"swatch on white", 0xFFFFFFFF, swatch(0x3366CC), 0xFF3366CC},
        {"swatch on light grey", 0xFFCCCCCC, swatch(0x808080), 0xFF666666},
        {"black swatch", 0xFFFFFFFF, swatch(0x000000), 0xFF000000},
        {"alpha multiplier", 0xFFFF0000, {1, 1, 1, 0.5, 0, 0, 0, 0}, 0x80FF0000},
        {"multiplier clamps high", 0xFF808080, {2, 2, 2, 1, 0, 0, 0, 0}, 0xFFFFFFFF},
        {"offset clamps high", 0xFF101010, {1, 1, 1, 1, 300, 0, 0, 0}, 0xFFFF1010},
        {"offset clamps low", 0xFF101010, {1, 1, 1, 1, -300, 0, 0, 0}, 0xFF001010},
        {"halves round up", 0xFF030303, {0.5, 0.5, 0.5, 1, 0, 0, 0, 0}, 0xFF020202},
        {"alpha to zero", 0xFF123456, {1, 1, 1, 0, 0, 0, 0, 0}, 0x00000000},
        {"transparent counts as straight black", 0x00000000, {1, 1, 1, 1, 255, 0, 0, 255}, 0xFFFF0000},
        {"translucent transparent offset", 0x00000000, {1, 1, 1, 1, 0, 0, 0, 128}, 0x80000000},
    };
    for (const Case& c : cases) {
        Image img = imageOf({{c.in}});
        applyColorTransform(img, c.ct);
        EXPECT_TRUE(pixelsAre(img, {{c.out}})) << c.what;
        // Colour is meaningless at alpha 0, so compare what would be stored.
        EXPECT_EQ(premultiply(transformStraight(c.in, c.ct)), premultiply(c.out))
            << c.what << " (straight colour)";
    }
}

TEST(render_ColorKernel, EverySwatchColourOnWhiteIsExact) {
    for (std::uint32_t v = 0; v < 256; ++v) {
        // Each channel runs through all 256 values: red rises, green falls, and blue steps by 7,
        // which shares no factor with 256. For v = 37 blue is 259 & 0xFF = 3.
        const std::uint32_t rgb = v << 16 | (255 - v) << 8 | (v * 7 & 0xFF);
        Image img = imageOf({{0xFFFFFFFF}});
        applyColorTransform(img, swatch(rgb));
        ASSERT_EQ(img.pixel(0, 0), 0xFF000000 | rgb) << std::hex << rgb;
    }
}

TEST(render_ColorKernel, IdentityLeavesEveryWordAsItIs) {
    Image img(2, 1);
    img.row(0)[0] = 0x80FF0000;  // not a valid premultiplied word: only an untouched one survives
    img.row(0)[1] = 0x01020304;
    // The words were written straight into the row, past setPixel(), so the image has to be told
    // that it changed.
    img.markDirty();
    applyColorTransform(img, ColorTransform::identity());
    EXPECT_EQ(img.premultipliedPixel(0, 0), 0x80FF0000u);
    EXPECT_EQ(img.premultipliedPixel(1, 0), 0x01020304u);
}

// Every valid premultiplied pixel, through the whole-image kernel and its shortcuts (tables,
// runs of equal pixels), against the rule worked out in floating point.
TEST(render_ColorKernel, ImageKernelMatchesTheRuleForEveryPremultipliedPixel) {
    const ColorTransform transforms[] = {
        ColorTransform::nearBlack(), swatch(0xC08040), {0.7, 1.3, 1, 0.6, 12, -30, 5, 40}};
    // Adding 0.5 and rounding down sends halves upwards, also for negative values; the clamp then
    // keeps the result in a byte.
    auto rule = [](double c, double m, double o) {
        return std::clamp(std::floor(c * m + o + 0.5), 0.0, 255.0);
    };
    for (const ColorTransform& ct : transforms) {
        Image img(256, 256);
        // The row is the alpha and the column the red, capped at alpha. Green a - p and blue p / 2
        // cannot exceed alpha either, so every word is valid. With a = 200 and c = 50 the pixel is
        // 0xC8329619. Columns from c = a onwards repeat one pixel and so form the runs.
        for (int a = 0; a < 256; ++a) {
            for (int c = 0; c < 256; ++c) {
                const auto p = static_cast<std::uint32_t>(std::min(c, a));
                img.row(a)[c] = std::uint32_t(a) << 24 | p << 16 | (std::uint32_t(a) - p) << 8 | p / 2;
            }
        }
        img.markDirty();
        // The transform works in place, so the input has to be copied before it is lost.
        Image before = img.clone();
        applyColorTransform(img, ct);
        for (int a = 0; a < 256; ++a) {
            for (int c = 0; c < 256; ++c) {
                const std::uint32_t in = before.premultipliedPixel(c, a);
                double rgb[3];
                const double mult[3] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier};
                const double off[3] = {ct.redOffset, ct.greenOffset, ct.blueOffset};
                for (int i = 0; i < 3; ++i) {
                    const double p = (in >> (16 - 8 * i)) & 0xFF;
                    // Back to straight colour: red 50 at alpha 200 is 63.75, rounded to 64. Alpha
                    // 0 would divide by zero and counts as black.
                    const double straight = a == 0 ? 0 : std::min(255.0, std::floor(p * 255 / a + 0.5));
                    rgb[i] = rule(straight, mult[i], off[i]);
                }
                const double a2 = rule(a, ct.alphaMultiplier, ct.alphaOffset);
                std::uint32_t expected = std::uint32_t(a2) << 24;
                for (int i = 0; i < 3; ++i) {
                    // Premultiplied with the new alpha, not the old one. Under the swatch, red 64
                    // becomes 64 * 192 / 255 = 48, and at alpha 200 that is stored as 38.
                    expected |= std::uint32_t(std::floor(rgb[i] * a2 / 255 + 0.5)) << (16 - 8 * i);
                }
                ASSERT_EQ(img.premultipliedPixel(c, a), expected) << std::hex << "in " << in;
            }
        }
    }
}

}  // namespace
}  // namespace fw::render
