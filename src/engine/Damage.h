/// Finds the part of the screen that a picture changed from the one before it.
///
/// Without a graphics card every pixel of a picture costs the processor, and most pictures change a few small places: a
/// robot walks, an arrow bobs, a number counts down. So the screen's draws of each picture are kept and compared with
/// the last picture's, triangle for triangle; what differs, appeared or went marks the squares that it covers, and so
/// does a triangle that shows a part of a texture written since. The next picture is then drawn only within those
/// squares, over what the back buffer still holds, and only they are shown where the platform allows.
#pragma once

#include "base/Geometry.h"
#include "engine/DrawQueue.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ironshoal {

/// A part of a texture whose pixels changed, in the texture's pixels.
struct TextureWrite {
    std::uintptr_t serial = 0; ///< Of the texture, as `serialOf` gives it.
    SDL_Rect part{};
};

/// The squares of the screen that changed.
class DamageGrid {
public:
    static constexpr int SIDE = 16;

    /// Nothing changed, on a screen of this many pixels.
    void reset(int width, int height);
    void markAll() { all_ = true; }
    /// Marks the squares that a part of the screen, in pixels, reaches.
    void mark(Rect pixels);
    /// Adds what another grid of the same screen marks.
    void add(const DamageGrid& other);

    bool all() const { return all_; }
    bool empty() const;
    /// Around the squares that are marked, in at most `most` rectangles that may overlap and cover no more than a
    /// share of the screen each. All of the screen when that is cheaper to draw.
    std::vector<SDL_Rect> rectangles(std::size_t most) const;

private:
    std::vector<std::uint8_t> marked_;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    bool all_ = false;
};

/// The draws that a picture sent to the screen, in their order.
class PictureRecord {
public:
    struct Batch {
        Material material;
        std::uintptr_t serial = 0; ///< Of the texture: another texture may follow at the same address.
        SDL_Rect clip{};           ///< Empty for none.
        Rect bounds;               ///< Of the pixels that its triangles may touch, within the clip.
        std::size_t first = 0;     ///< Of its vertices.
        std::size_t count = 0;
    };

    void clear();
    void add(const DrawQueue::Draw& draw);

    std::span<const Batch> batches() const { return batches_; }
    std::span<const SDL_Vertex> triangles(const Batch& batch) const {
        return std::span(vertices_).subspan(batch.first, batch.count);
    }

    /// Marks in `grid` every place where this picture and `earlier` may differ.
    void compare(const PictureRecord& earlier, DamageGrid& grid) const;
    /// Marks in `grid` where this picture shows a part of a texture that has been written.
    void markWrites(std::span<const TextureWrite> writes, DamageGrid& grid) const;

private:
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
    /// For each triangle, in their order: a hash of it and its batch's kind, and the index of its batch.
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint32_t> owners_;
};

/// The squares of the screen that a picture's draws without blending wholly cover. Such a draw leaves nothing of what
/// lay beneath it, so a part of the screen that is drawn anew needs its black only where they are not.
class CoveredSquares {
public:
    static constexpr int SIDE = DamageGrid::SIDE;

    /// Of the squares that `parts` reach.
    CoveredSquares(const PictureRecord& picture, int width, int height, std::span<const SDL_Rect> parts);

    /// The rest of `part`, in few rectangles: of runs of squares that are not covered, one above another where alike.
    std::vector<SDL_Rect> uncovered(const SDL_Rect& part) const;

private:
    void addSpans(std::span<const SDL_Vertex> triangle, std::array<bool, 3> shared, const SDL_Rect& clip,
                  const std::vector<std::uint8_t>& asked, std::vector<std::vector<std::pair<int, int>>>& spans) const;

    std::vector<std::uint8_t> covered_;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace ironshoal
