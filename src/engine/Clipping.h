/// The cuts that clip triangles on the processor: to a side of a line, to a box, and a box out of a rectangle.
#pragma once

#include "base/Geometry.h"

#include <SDL_render.h>

#include <array>
#include <vector>

namespace ironshoal {

/// Adds what lies of `part` outside `box` to `into`, in up to four rectangles.
void withoutBox(Rect part, Rect box, std::vector<Rect>& into);

/// One side of a line, in pixels.
struct HalfPlane {
    Vec2 origin;
    Vec2 inward;

    float depth(const SDL_Vertex& vertex) const {
        return (vertex.position.x - origin.x) * inward.x + (vertex.position.y - origin.y) * inward.y;
    }

    /// The part of a convex polygon that lies within.
    std::vector<SDL_Vertex> trim(const std::vector<SDL_Vertex>& polygon) const;
};

/// Adds the part of a triangle that lies within a box to `triangles`.
void cutInto(const std::array<SDL_Vertex, 3>& corners, Rect box, std::vector<SDL_Vertex>& triangles);

} // namespace ironshoal
