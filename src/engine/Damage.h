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
#include <optional>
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
    /// Of the square at that column and row.
    bool marked(int column, int row) const {
        return all_ || marked_[static_cast<std::size_t>(row) * columns_ + column] != 0;
    }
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
    std::optional<Rect> lastMarked_; ///< The last that `mark` was given, since `reset`.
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
    /// Around the pixels that the triangle of that number, counted over all batches, may touch, as `boundsOf` gives it
    /// and before its batch's clip.
    Rect box(std::size_t triangle) const { return boxes_[triangle]; }

    /// Marks in `grid` every place where this picture and `earlier` may differ. Where `drawnOver` is given, it tells
    /// for each of the triangles of `earlier` whether this picture draws it again in the same place without blending,
    /// which leaves nothing of what it drew beneath this picture's draws.
    void compare(const PictureRecord& earlier, DamageGrid& grid, std::vector<std::uint8_t>* drawnOver = nullptr) const;
    /// Marks in `grid` where this picture drew, but for the triangles that `drawnOver` gives.
    void markDrawn(std::span<const std::uint8_t> drawnOver, DamageGrid& grid) const;
    /// Marks in `grid` where this picture shows a part of a texture that has been written.
    void markWrites(std::span<const TextureWrite> writes, DamageGrid& grid) const;

private:
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
    /// For each triangle, in their order: a hash of it and its batch's kind, and the index of its batch.
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint32_t> owners_;
    std::vector<Rect> boxes_; ///< For each triangle, `box`.
};

/// What the screen shows anew at each picture, as a compositor's ring of damage: the records of this picture and the
/// last, what each of the last few pictures changed, and the texture writes since. A target that still holds the
/// picture drawn N pictures ago needs only what the N pictures since changed; one older than the changes that are
/// known, one of another size, or one that holds nothing, is drawn whole.
class ScreenDamage {
public:
    /// The most pictures whose changes are known: a back buffer older than this is drawn whole.
    static constexpr std::size_t MOST_KEPT_PICTURES = 4;
    /// The most rectangles that a picture is drawn in. Each is a walk of the picture's draws, so more of them soon
    /// cost more than the pixels that they save.
    static constexpr std::size_t MOST_PARTS = 16;

    /// Starts a picture on a target of `pixels` that holds the picture drawn `keptPictures` ago, 0 for none.
    void begin(SDL_Point pixels, int keptPictures);
    /// The next picture is drawn whole, as after the window was uncovered.
    void redrawWhole() { wholeWanted_ = true; }

    /// Whether the screen's draws of this picture are kept, which is in vain where the target keeps no picture.
    bool recording() const { return recording_; }
    /// Whether the screen's draws wait for the end of the picture, to be drawn only within `parts`. They then sample
    /// their textures at the end: a texture that the picture rewrote in place after drawing from it would show its new
    /// pixels in the earlier draws. Nothing does so today, since the glyph atlas is written between pictures and the
    /// copy pages and canvases write their new pixels where the picture does not sample them; a change that rewrites
    /// a texture in place must send the screen's draws before it.
    bool deferred() const { return deferred_; }
    void record(const DrawQueue::Draw& draw) { picture_.add(draw); }
    /// Notes that a part of a texture has new pixels, which the screen shows anew wherever it samples them.
    void written(SDL_Texture* texture, const SDL_Rect& part);

    /// Ends the picture, and finds its parts. True when its draws waited and must now be drawn within them.
    bool end();
    /// Of the last picture, in pixels from the top left: all of it, some parts, or nothing.
    std::span<const SDL_Rect> parts() const { return parts_; }
    /// Where the target may hold anything but black beneath the parts of the last picture: where the picture that it
    /// holds drew, less what the last picture draws again in the same place without blending. All of it unless the
    /// target held the picture just before.
    DamageGrid heldBeneath() const;
    /// The screen's draws of this picture.
    const PictureRecord& picture() const { return picture_; }

private:
    SDL_Point pixels_{};
    int keptPictures_ = 0;
    bool wholeWanted_ = true;
    bool recording_ = false;
    bool deferred_ = false;
    bool lastKept_ = false; ///< `last_` holds the last picture, at the screen's size.
    PictureRecord picture_;
    PictureRecord last_;
    std::vector<DamageGrid> changes_; ///< Of the last few pictures, the newest first.
    std::vector<TextureWrite> writes_;
    std::vector<SDL_Rect> parts_;
    bool heldKnown_ = false; ///< The target held the picture just before, whose triangles `drawnOver_` tells of.
    std::vector<std::uint8_t> drawnOver_;
};

/// The squares of the screen that need no black beneath a picture's draws: those that its draws without blending wholly
/// cover, since such a draw leaves nothing of what lay beneath it, and those where the target already holds black. A
/// part of the screen that is drawn anew needs its black only in the rest.
class CoveredSquares {
public:
    static constexpr int SIDE = DamageGrid::SIDE;

    /// Of the squares that `parts` reach.
    CoveredSquares(const PictureRecord& picture, int width, int height, std::span<const SDL_Rect> parts);

    /// Counts as covered every square where the target holds black already: all but those that `held` marks.
    void holding(const DamageGrid& held);

    /// The rest of `part`, in few rectangles: of runs of squares that are not covered, one above another where alike.
    std::vector<SDL_Rect> uncovered(const SDL_Rect& part) const;

private:
    /// The columns from `first` to `last` of a row of pixels whose centres lie within a triangle drawn without
    /// blending.
    struct Span {
        int y = 0;
        int first = 0;
        int last = 0;
    };

    /// In the rows of squares that are asked about.
    std::vector<Span> spansOf(const PictureRecord& picture, const std::vector<std::uint8_t>& asked) const;
    /// Of a triangle around whose pixels `bounds` lies, as `boundsOf` gives it.
    void addSpans(std::span<const SDL_Vertex> triangle, Rect bounds, std::array<bool, 3> shared, const SDL_Rect& clip,
                  const std::vector<std::uint8_t>& asked, std::vector<Span>& spans) const;

    std::vector<std::uint8_t> covered_;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace ironshoal
