/*
 * Computes lengths, the bounds of mapped rectangles, and the products and inverses of affine maps.
 */
#include "base/Geometry.h"

#include <cmath>

namespace ironshoal {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.w;
    const Vec2 up = yAxis * rect.h;
    // Sides of the mapped shape add up by absolute value. A 4 by 2 rectangle turned by 90 degrees
    // has sides (0, 4) and (-2, 0), so its bounds are 2 by 4.
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.center()) - size.center(), size};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the outer origin must not shift them; only `inner.origin` is mapped
    // as a point.
    const Transform linear{xAxis, yAxis, {}};
    return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.origin)};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr Vec2 FAR_AWAY{-1e9, -1e9};
        return {{}, {}, FAR_AWAY};
    }
    Transform inverted{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Chosen so that `origin` maps back to zero: for a scale of 2 with origin (10, 0) it is (-5,
    // 0).
    inverted.origin = -inverted.apply(origin);
    return inverted;
}

} // namespace ironshoal
