/// Holds a picture's triangles until the device is to draw them, and sends them in fewer draws.
///
/// Without a graphics card every draw costs about as much as filling a tenth of the screen, whatever its size. A
/// picture asks for a new draw at each change of texture: a row of labels alternates between plates and glyphs, and
/// each would be a draw of its own. So a batch joins an earlier batch of the same texture, blending and clip when it
/// overlaps nothing that came between them. Triangles that do not overlap can be drawn in any order, so the picture
/// is the same.
#pragma once

#include "base/Geometry.h"
#include "engine/LayerCache.h"

#include <functional>
#include <span>
#include <vector>

namespace ironshoal {

/// Around the pixels that triangles may touch.
Rect boundsOf(std::span<const SDL_Vertex> triangles);

class DrawQueue {
public:
    /// What one draw takes.
    struct Draw {
        Material material;
        SDL_Rect clip;
        std::span<const SDL_Vertex> triangles;
    };

    /// Earlier draws that a batch looks back over for one that it may join.
    static constexpr std::size_t LOOK_BACK = 24;

    /// Adds triangles in pixels, drawn within `clip`.
    void add(Material material, const SDL_Rect& clip, std::span<const SDL_Vertex> triangles);
    bool empty() const { return used_ == 0; }
    /// Hands over the draws in their order and empties the queue.
    void send(const std::function<void(const Draw&)>& draw);

private:
    struct Group {
        Material material;
        SDL_Rect clip{};
        Rect bounds;
        /// Around each run of triangles that joined this group at one go.
        std::vector<Rect> boxes;
        std::vector<SDL_Vertex> triangles;
    };

    static bool sameClip(const SDL_Rect& one, const SDL_Rect& other) {
        return one.x == other.x && one.y == other.y && one.w == other.w && one.h == other.h;
    }
    /// The group that the triangles within `box` may join, or `used_` for a new one.
    std::size_t joinable(Material material, const SDL_Rect& clip, Rect box) const;

    /// Kept between pictures with their room; those beyond `used_` are spare.
    std::vector<Group> groups_;
    std::size_t used_ = 0;
    std::size_t last_ = 0; ///< The group that took the last triangles, if `used_` is above it.
};

} // namespace ironshoal
