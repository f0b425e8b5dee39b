/*
 * Value types for positions, areas and placement, with all the arithmetic inline. A rectangle
 * includes its left and top edges but not its right and bottom ones, and counts as empty without a
 * positive width and height. Transforms are chained inner first, so a nested object's point
 * reaches an outer space with one multiplication and one addition per axis.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace fw::stage {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Half-open edges mean that a point on the border shared by two neighbouring rectangles
    // belongs to one of them, not both.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // The smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const {
        if (o.empty())
            return *this;
        if (empty())
            return o;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersected(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Areas that merely touch share nothing: x ranges 0..10 and 10..15 give l = 10 and r = 10,
        // hence the zero rectangle.
        if (r <= l || b <= t)
            return {};
        return {l, t, r - l, b - t};
    }
    bool intersects(const Rect& o) const { return !intersected(o).empty(); }
};

// Scale then translate: the only transforms the display tree uses (no rotation or skew).
struct Affine {
    double scaleX = 1;
    double scaleY = 1;
    double translateX = 0;
    double translateY = 0;

    bool operator==(const Affine&) const = default;
    Point apply(Point p) const { return {p.x * scaleX + translateX, p.y * scaleY + translateY}; }
    Rect apply(const Rect& r) const {
        // A negative scale swaps the corners, so the result is sorted again: scaleX -1 turns x
        // 2..5 into x = -5, width 3.
        Point a = apply(Point{r.x, r.y});
        Point b = apply(Point{r.right(), r.bottom()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // This transform followed by `outer`.
    Affine then(const Affine& outer) const {
        // Per axis, scale 2 and translate 3 followed by scale 10 and translate 1 gives scale 20
        // and translate 31; 1 becomes 51 either way.
        return {scaleX * outer.scaleX, scaleY * outer.scaleY, translateX * outer.scaleX + outer.translateX,
                translateY * outer.scaleY + outer.translateY};
    }
    // Undefined for a zero scale; callers check `invertible()` first.
    bool invertible() const { return scaleX != 0 && scaleY != 0; }
    // Scale 2 with translate 6 inverts to scale 0.5 with translate -3, which takes 10 back to 2.
    Affine inverse() const { return {1 / scaleX, 1 / scaleY, -translateX / scaleX, -translateY / scaleY}; }
};

}  // namespace fw::stage
