#pragma once

#include <algorithm>
#include <cmath>

#include "stage/Geometry.h"

namespace fw::render {

// A rectangle of whole device pixels: what is redrawn, uploaded or copied.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }

    // The smallest pixel rectangle that covers `r` (every pixel it touches).
    static PixelRect enclosing(const stage::Rect& r) {
        if (r.empty())
            return {};
        // A hair of tolerance keeps an edge computed as 9.9999999 or 10.0000001 on pixel 10.
        constexpr double eps = 1e-7;
        double l = std::floor(r.x + eps), t = std::floor(r.y + eps);
        double rr = std::ceil(r.right() - eps), b = std::ceil(r.bottom() - eps);
        // Keep far-off rectangles in int range; nothing is drawn that far out anyway.
        constexpr double lim = 1 << 28;
        l = std::clamp(l, -lim, lim), t = std::clamp(t, -lim, lim);
        rr = std::clamp(rr, -lim, lim), b = std::clamp(b, -lim, lim);
        if (rr <= l || b <= t)
            return {};
        return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(rr - l), static_cast<int>(b - t)};
    }

    PixelRect intersected(const PixelRect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t)
            return {};
        return {l, t, r - l, b - t};
    }
    bool intersects(const PixelRect& o) const { return !intersected(o).empty(); }
    PixelRect united(const PixelRect& o) const {
        if (o.empty())
            return *this;
        if (empty())
            return o;
        int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    PixelRect inflated(int by) const {
        return empty() ? *this : PixelRect{x - by, y - by, width + 2 * by, height + 2 * by};
    }
    stage::Rect toRect() const {
        return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                static_cast<double>(height)};
    }
};

}  // namespace fw::render
