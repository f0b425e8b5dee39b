/*
 * Converts packed colours to and from HSB, HSL and separate channels, turns them into tints, and
 * attaches, detaches and fires button clicks. Fractional channels are packed through wholeBits, so
 * hslToUint runs hslToRgb, then rgbToUint, then wholeBits for each channel. The HSB path works in
 * whole degrees and percent, the HSL path in fractions from 0 to 1. Nothing here keeps state
 * between calls.
 */
#include "utils/Common.h"

#include <algorithm>
#include <cmath>

namespace fw::utils {

namespace {

// One channel at hue position t, counted in turns: it climbs from p to q over the first sixth,
// holds q up to one half, falls back to p by two thirds and stays there. hslToRgb shifts the hue
// by a third at most, so for h from 0 to 1 a single wrap is enough.
double hue2rgb(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

std::uint32_t Common::wholeBits(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double kTwoTo32 = 4294967296.0;
    // Reduced before the cast, because casting a double outside the target's range is undefined.
    // -1 stays -1 here and becomes 4294967295 below.
    double wrapped = std::fmod(std::trunc(value), kTwoTo32);
    if (wrapped < 0)
        wrapped += kTwoTo32;
    return static_cast<std::uint32_t>(wrapped);
}

stage::ColorTransform Common::GetColorTransform(std::uint32_t color) {
    stage::ColorTransform ct;
    ct.redMultiplier = ((color >> 16) & 0xFF) / 255.0;
    ct.greenMultiplier = ((color >> 8) & 0xFF) / 255.0;
    ct.blueMultiplier = (color & 0xFF) / 255.0;
    return ct;
}

void Common::AddButtonClickEventhandler(stage::Button& button, const stage::Listener& handler) {
    // Removal goes by key, so a listener whose key is already attached replaces the earlier one.
    RemoveButtonClickEventhandler(button, handler.key);
    button.addEventListener(stage::EventType::Click, handler);
}

void Common::RemoveButtonClickEventhandler(stage::Button& button, const stage::ListenerKey& handler) {
    button.removeEventListener(stage::EventType::Click, handler);
}

void Common::dispatchClickEventFrom(stage::DisplayObject& object) {
    stage::Event click(stage::EventType::Click, /*bubbles=*/true);
    object.dispatchEvent(click);
}

Hsb Common::hex2Hsb(std::uint32_t color) {
    const int r = static_cast<int>((color >> 16) & 255);
    const int g = static_cast<int>((color >> 8) & 255);
    const int b = static_cast<int>(color & 255);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});

    Hsb hsb;
    hsb.s = max == 0 ? 0 : roundHalfUp(100.0 * (max - min) / max);
    hsb.b = roundHalfUp(max / 255.0 * 100);
    if (max == min)
        return hsb;

    // The sextant tests are tried in order; the first that holds gives the hue.
    double hue = 0;
    // The divisor in each branch is the largest channel minus the smallest, which is not zero once
    // greys have returned. 0xFF8000 gives 60 * 128 / 255, about 30.1, so hue 30.
    if (r >= g && g >= b) {
        hue = 60.0 * (g - b) / (r - b);
    } else if (g >= r && r >= b) {
        hue = 60 + 60.0 * (g - r) / (g - b);
    } else if (g >= b && b >= r) {
        hue = 120 + 60.0 * (b - r) / (g - r);
    } else if (b >= g && g >= r) {
        hue = 180 + 60.0 * (b - g) / (b - r);
    } else if (b >= r && r >= g) {
        hue = 240 + 60.0 * (r - g) / (b - g);
    } else {
        hue = 300 + 60.0 * (r - b) / (r - g);
    }
    // Rounded only after the hue is known, so hues from 359.5 up give 360 rather than 0.
    hsb.h = roundHalfUp(hue);
    return hsb;
}

std::uint32_t Common::GetContrastingColor(std::uint32_t color) {
    // Above half brightness dark text reads better; at or below it, light text does.
    constexpr int kBrightnessThreshold = 50;
    // The percentage is already rounded: 0x808080 gives 50 and gets white, 0x818181 gives 51 and
    // gets black.
    return hex2Hsb(color).b > kBrightnessThreshold ? 0x000000u : 0xFFFFFFu;
}

Triple Common::rgbToHsl(double r, double g, double b) {
    r /= 255;
    g /= 255;
    b /= 255;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (max + min) / 2;
    if (max == min)
        return {0, 0, l};

    const double d = max - min;
    const double s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    double h = 0;
    if (max == r) {
        // Adding 6 when green is below blue keeps the hue from going negative: magenta gives -1 +
        // 6 = 5, then 5 / 6.
        h = (g - b) / d + (g < b ? 6 : 0);
    } else if (max == g) {
        h = (b - r) / d + 2;
    } else {
        h = (r - g) / d + 4;
    }
    return {h / 6, s, l};
}

Triple Common::hslToRgb(double h, double s, double l) {
    if (s == 0)
        return {l * 255, l * 255, l * 255};
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return {hue2rgb(p, q, h + 1.0 / 3) * 255, hue2rgb(p, q, h) * 255, hue2rgb(p, q, h - 1.0 / 3) * 255};
}

std::uint32_t Common::rgbToUint(const Triple& rgb) {
    return (wholeBits(rgb[0]) << 16) | (wholeBits(rgb[1]) << 8) | wholeBits(rgb[2]);
}

std::uint32_t Common::hslToUint(const Triple& hsl) {
    return rgbToUint(hslToRgb(hsl[0], hsl[1], hsl[2]));
}

IntTriple Common::hex2rgb(std::uint32_t color) {
    return {static_cast<std::int32_t>(color) >> 16, static_cast<std::int32_t>((color >> 8) & 255),
            static_cast<std::int32_t>(color & 255)};
}

std::uint32_t Common::rgb2hex(const Triple& rgb) {
    // Equals rgbToUint while channels stay within 0 to 255. Past that bits overlap, and XOR
    // cancels what OR keeps: (0, 1, 256) gives 0 here but 0x100 there.
    return (wholeBits(rgb[0]) << 16) ^ (wholeBits(rgb[1]) << 8) ^ wholeBits(rgb[2]);
}

}  // namespace fw::utils
