#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "stage/Button.h"
#include "stage/ColorTransform.h"
#include "stage/DisplayObject.h"
#include "stage/Event.h"

namespace fw::utils {

// Colours are packed 0xRRGGBB in the low 24 bits.
using ColorList = std::vector<std::uint32_t>;
// Three fractional values: r, g, b (0 to 255) or h, s, l (0 to 1).
using Triple = std::array<double, 3>;
using IntTriple = std::array<std::int32_t, 3>;

// Whole-number hue (degrees, 0 to 360), saturation and brightness (percent, 0 to 100).
struct Hsb {
    int h = 0;
    int s = 0;
    int b = 0;
    bool operator==(const Hsb&) const = default;
};

// Colour and button functions of the palette toolkit; no instances, no state.
// A click handler is a stage::Listener, identified by its owner and name.
class Common {
  public:
    Common() = delete;

    // Each argument as an unsigned 32-bit integer (fraction dropped, modulo 2^32), in argument order.
    template <class... Colors>
    requires(std::is_arithmetic_v<Colors>&&...) static ColorList CreateColorArray(Colors... colors) {
        return ColorList{toUint32(colors)...};
    }

    // Multipliers channel / 255, alpha multiplier 1, offsets 0; bits above the lowest 24 are ignored.
    static stage::ColorTransform GetColorTransform(std::uint32_t color);

    // Detaches the handler first, so a button never holds the same handler twice.
    static void AddButtonClickEventhandler(stage::Button& button, const stage::Listener& handler);
    static void RemoveButtonClickEventhandler(stage::Button& button, const stage::ListenerKey& handler);
    // Sends a bubbling click from the object; its handlers have run when this returns.
    static void dispatchClickEventFrom(stage::DisplayObject& object);

    static Hsb hex2Hsb(std::uint32_t color);
    // Black for a bright colour (brightness above 50 percent), white otherwise.
    static std::uint32_t GetContrastingColor(std::uint32_t color);

    static Triple rgbToHsl(double r, double g, double b);
    static Triple hslToRgb(double h, double s, double l);
    // Channels are cut towards zero, not rounded.
    static std::uint32_t rgbToUint(const Triple& rgb);
    static std::uint32_t hslToUint(const Triple& hsl);
    // Red is the colour shifted right by 16 as a signed 32-bit value, with no mask.
    static IntTriple hex2rgb(std::uint32_t color);
    // (r << 16) XOR (g << 8) XOR b on the whole parts.
    static std::uint32_t rgb2hex(const Triple& rgb);

  private:
    // The whole part of a number, modulo 2^32 (NaN and infinities give 0).
    static std::uint32_t wholeBits(double value);

    template <class T>
    static std::uint32_t toUint32(T value) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<std::uint32_t>(value);
        } else {
            return wholeBits(static_cast<double>(value));
        }
    }
};

}  // namespace fw::utils
