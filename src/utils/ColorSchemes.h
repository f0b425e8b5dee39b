#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fw::utils {

struct NamedColorScheme {
    std::string_view name;
    std::span<const std::uint32_t> colors;  // 0xRRGGBB, in display order
};

// The fifteen schemes every palette widget registers, in registration order: "Color1" to
// "Color14", then "AllColors" (the fourteen joined, with six positions of its own).
std::span<const NamedColorScheme> defaultColorSchemes();

}  // namespace fw::utils
