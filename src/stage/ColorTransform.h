#pragma once

#include <cstdint>

namespace fw::stage {

// Eight numbers: red, green, blue and alpha multipliers, then offsets. A channel c becomes
// clamp(c * multiplier + offset, 0, 255), computed on straight (not premultiplied) values.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;

    static constexpr ColorTransform identity() { return {}; }
    static constexpr ColorTransform nearBlack() { return {1, 1, 1, 1, -245, -245, -245, 0}; }

    bool isIdentity() const { return *this == identity(); }

    // The transform that applies `inner` first and this one after it: a child's own
    // transform is the inner one, its parent's the outer one. Clamping happens once, at the end.
    ColorTransform concat(const ColorTransform& inner) const {
        return {inner.redMultiplier * redMultiplier,
                inner.greenMultiplier * greenMultiplier,
                inner.blueMultiplier * blueMultiplier,
                inner.alphaMultiplier * alphaMultiplier,
                inner.redOffset * redMultiplier + redOffset,
                inner.greenOffset * greenMultiplier + greenOffset,
                inner.blueOffset * blueMultiplier + blueOffset,
                inner.alphaOffset * alphaMultiplier + alphaOffset};
    }
};

}  // namespace fw::stage
