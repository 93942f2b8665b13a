/*
 * Clips by arithmetic on corners and edges. cutInto treats a triangle as a polygon, passes it
 * through HalfPlane::trim once for each side of the box and splits what is left into triangles,
 * while withoutBox keeps the outside of a box instead.
 */
#include "engine/Clipping.h"

#include <algorithm>
#include <cmath>

namespace ironshoal {

void withoutBox(Rect part, Rect box, std::vector<Rect>& into) {
    if (!part.intersects(box)) {
        into.push_back(part);
        return;
    }
    const Rect middle = part.intersection(box);
    // The first two strips take the part's full width and the other two only the middle's height,
    // so no pieces overlap. Cutting 2 by 2 at (4, 4) out of 10 by 10 at (0, 0) leaves two of 10 by
    // 4 and two of 4 by 2.
    const std::array pieces{Rect(part.x, part.y, part.w, middle.y - part.y),
                            Rect(part.x, middle.bottom(), part.w, part.bottom() - middle.bottom()),
                            Rect(part.x, middle.y, middle.x - part.x, middle.h),
                            Rect(middle.right(), middle.y, part.right() - middle.right(), middle.h)};
    for (const Rect& piece : pieces) {
        if (!piece.empty()) {
            into.push_back(piece);
        }
    }
}

std::vector<SDL_Vertex> HalfPlane::trim(const std::vector<SDL_Vertex>& polygon) const {
    std::vector<SDL_Vertex> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const SDL_Vertex& from = polygon[index];
        const SDL_Vertex& to = polygon[(index + 1) % polygon.size()];
        if (depth(from) >= 0) {
            kept.push_back(from);
        }
        // Just one end has a depth below zero, so the divisor cannot be zero. Depths of 3 and -1
        // put the new corner 0.75 of the way along the edge.
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            const float share = depth(from) / (depth(from) - depth(to));
            const auto between = [share](SDL_FPoint one, SDL_FPoint other) {
                return SDL_FPoint{std::lerp(one.x, other.x, share), std::lerp(one.y, other.y, share)};
            };
            kept.push_back({between(from.position, to.position), from.color, between(from.tex_coord, to.tex_coord)});
        }
    }
    return kept;
}

void cutInto(const std::array<SDL_Vertex, 3>& corners, Rect box, std::vector<SDL_Vertex>& triangles) {
    const auto [left, right] =
        std::ranges::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
    const auto [low, high] = std::ranges::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
    if (right <= box.x || left >= box.right() || high <= box.y || low >= box.bottom()) {
        return;
    }
    if (left >= box.x && right <= box.right() && low >= box.y && high <= box.top()) {
        triangles.insert(triangles.end(), corners.begin(), corners.end());
        return;
    }
    std::vector<SDL_Vertex> polygon(corners.begin(), corners.end());
    for (const HalfPlane& side : {HalfPlane{{box.x, 0}, {1, 0}}, HalfPlane{{box.right(), 0}, {-1, 0}},
                                  HalfPlane{{0, box.y}, {0, 1}}, HalfPlane{{0, box.bottom()}, {0, -1}}}) {
        polygon = side.trim(polygon);
    }
    // A fan from the first corner, which works because the polygon is convex: five corners give
    // three triangles, and fewer than three give none.
    for (std::size_t last = 2; last < polygon.size(); ++last) {
        triangles.insert(triangles.end(), {polygon[0], polygon[last - 1], polygon[last]});
    }
}

} // namespace ironshoal
