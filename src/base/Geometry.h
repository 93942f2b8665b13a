/// Points, sizes, rectangles and transforms of the design space, in which y points up.
#pragma once

#include <algorithm>

namespace ironshoal {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes doubles so that whole numbers and the results of game formulas need no casts.
    constexpr Vec2(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const;
};

struct Size {
    float w = 0;
    float h = 0;

    constexpr Size() = default;
    constexpr Size(double w, double h) : w(static_cast<float>(w)), h(static_cast<float>(h)) {}

    constexpr Size operator*(double factor) const { return {w * factor, h * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr Vec2 center() const { return {w / 2, h / 2}; }
    /// The point that lies at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {w * fractions.x, h * fractions.y}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), w(size.w), h(size.h) {}
    constexpr Rect(double x, double y, double w, double h) : Rect(Vec2(x, y), Size(w, h)) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {w, h}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float right() const { return x + w; }
    constexpr float top() const { return y + h; }
    /// The same edge, in a space whose y points down, as pixels and textures do.
    constexpr float bottom() const { return y + h; }
    constexpr bool empty() const { return size().empty(); }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    constexpr Rect intersection(const Rect& other) const {
        const Vec2 from{std::max(x, other.x), std::max(y, other.y)};
        return {from,
                {std::max(0.0F, std::min(right(), other.right()) - from.x),
                 std::max(0.0F, std::min(top(), other.top()) - from.y)}};
    }

    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    /// The least rectangle around both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (empty()) {
            return other;
        }
        const Vec2 from{std::min(x, other.x), std::min(y, other.y)};
        return {from, {std::max(right(), other.right()) - from.x, std::max(top(), other.top()) - from.y}};
    }
    constexpr Rect grown(float margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
    constexpr Rect moved(Vec2 offset) const { return {origin() + offset, size()}; }
};

/// An affine map: the images of the two unit vectors and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const {
        return {origin.x + xAxis.x * point.x + yAxis.x * point.y, origin.y + xAxis.y * point.x + yAxis.y * point.y};
    }

    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one second.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;
};

inline constexpr Vec2 ANCHOR_CENTER{0.5, 0.5};
inline constexpr Vec2 ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 ANCHOR_TOP_CENTER{0.5, 1};
inline constexpr Vec2 ANCHOR_TOP_RIGHT{1, 1};
inline constexpr Vec2 ANCHOR_CENTER_LEFT{0, 0.5};
inline constexpr Vec2 ANCHOR_CENTER_RIGHT{1, 0.5};
inline constexpr Vec2 ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 ANCHOR_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 ANCHOR_BOTTOM_CENTER{0.5, 0};

} // namespace ironshoal
