/// Keeps the still part of a layer, such as a dragged map or a bar, as one picture between frames.
///
/// Without a graphics card a frame pays for every pixel and every change of texture. A map under a finger moves as a
/// whole, and most of what stands on it, or on a bar, does not change from one frame to the next. So the renderer
/// records what a layer draws, in pixels from the layer's anchor, and compares it with what it drew the frame before.
/// Pieces that have kept still for a while are drawn once into a texture, which later frames show in their place; the
/// rest, and whatever lies over something that moves, are drawn as usual, in their order. Something small that moves
/// under large still pieces, as a robot under a building does, is drawn in a box instead: no texture is shown there,
/// and every piece that reaches into the box is drawn as usual within it. The picture is the same as without the
/// cache.
#pragma once

#include "base/Geometry.h"

#include <SDL_render.h>

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ironshoal {

/// What a batch of triangles shares.
struct Material {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;

    bool operator==(const Material&) const = default;
};

/// One picture of a layer. Positions are in pixels from the layer's anchor, which lies on a whole pixel.
struct LayerRecording {
    struct Batch {
        Material material;
        std::uintptr_t texture = 0; ///< The material's, by its number.
        Rect clip;                  ///< In the same pixels.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// What one node drew at one go.
    struct Piece {
        const void* drawer = nullptr;
        int occurrence = 0; ///< Among the pieces of the same drawer, for a node that draws between its children.
        std::size_t firstBatch = 0;
        std::size_t batches = 0;
        /// Around each of its polygons, which follow the shape of an image better than their sum.
        std::size_t firstBox = 0;
        std::size_t boxes = 0;
        Rect bounds;
        int stillFor = 0;   ///< Pictures since it last changed.
        bool moved = false; ///< It has changed since it was first seen.
    };

    std::vector<SDL_Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Rect> boxes;
    std::vector<Piece> pieces;
    std::unordered_map<const void*, int> occurrences;

    void clear();
    /// Adds a convex polygon in pixels, less `origin`, to the last piece, or to a new one if someone else draws it.
    void add(const void* drawer, Material material, Rect clip, Vec2 origin, std::span<const SDL_Vertex> corners);
    /// Some polygon of one piece covers a pixel that some polygon of the other covers.
    bool overlap(const Piece& one, const Piece& other) const;
};

/// The state of one layer between pictures, and what to do with the picture just recorded.
class LayerCache {
public:
    /// Marks a piece that is drawn as usual.
    static constexpr int LIVE = -1;

    /// One texture that shows cached pieces, in the place of the first of them.
    struct Canvas {
        Rect region;             ///< Where it lies, in whole pixels of the layer.
        Rect bounds;             ///< Around its pieces, which may reach beyond it.
        std::vector<Rect> parts; ///< Of the region, those that its pieces may cover.
    };

    /// How to show a recorded picture.
    struct Plan {
        bool redraw = false;       ///< Draw the canvases anew first.
        std::vector<int> canvasOf; ///< By piece: the canvas that shows it, or `LIVE`.
        std::vector<int> startsOf; ///< By piece: the canvas that is shown before it, or `LIVE`.
        std::vector<Canvas> canvases;
        /// In whole pixels of the layer, apart from each other: where no canvas is shown, and where each piece that a
        /// canvas shows is drawn as usual, in its order, if it reaches in.
        std::vector<Rect> boxes;
        std::vector<std::size_t> boxed; ///< The live pieces that the boxes are around.
        /// When the canvases are drawn anew but only a little of them changes: where they change, in whole pixels of
        /// the layer, apart from each other. These are boxes too, until the canvases' plain copies catch up.
        std::vector<Rect> within;
    };

    /// The pixels around what is seen that are recorded, so that a drag does not leave them at once.
    static constexpr float MARGIN = 128;
    /// Pictures that a piece that has never changed must keep still before it is cached, and within which a change
    /// is part of its settling in.
    static constexpr int STILL_PICTURES = 20;
    /// The same for a piece that has changed before, such as a clock: it is likely to change again soon.
    static constexpr int STILL_PICTURES_AFTER_MOVING = 180;
    /// Pictures that pass before pieces come to rest are added, if they are worth drawing the canvases again.
    static constexpr int REFRESH_PICTURES = 30;
    /// A canvas begins after each piece that moves under one that keeps still; beyond these, such pieces are live.
    static constexpr std::size_t MOST_CANVASES = 1;
    /// Pictures for which a kept piece that something moving came under is drawn as usual, as a label is over a glow
    /// that breathes: rather than kept again while the glow rests, and its canvas drawn anew at each breath.
    static constexpr int SHADED_PICTURES = 600;
    /// The share of what is seen that boxes may cover at most: each pixel of a box is drawn once for each piece that
    /// reaches there.
    static constexpr float MOST_BOXED_SHARE = 0.10F;
    /// The share of a canvas that may change for it to be drawn anew only where it changes.
    static constexpr float MOST_CHANGED_SHARE = 0.25F;

    LayerRecording& recording() { return current_; }
    /// The part of the layer that the next picture records, given the part that is on screen.
    Rect regionFor(Rect seen, bool moves);

    /// Compares the recorded picture with the last one, and chooses.
    Plan plan(Rect seen);
    /// Call after each plan: the canvases have been drawn as planned, or could not be made.
    void drawn(const Plan& plan, bool canvasesMade);
    /// Starts over, as if nothing had been seen.
    void forget();

private:
    struct Key {
        const void* drawer;
        int occurrence;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.drawer) ^ (static_cast<std::size_t>(key.occurrence) << 1);
        }
    };

    void compareWithLast();
    bool cacheable(const LayerRecording::Piece& piece) const;
    /// Some piece of `live` overlaps `piece`.
    bool covers(const std::vector<std::size_t>& live, const LayerRecording::Piece& piece) const;
    /// Whether the canvases as they are show this picture, and how. Marks the kept pieces that something moving came
    /// under.
    bool serve(Plan& plan, Rect seen, float& restingArea);
    /// Boxes the live pieces drawn after a kept piece's canvas that have come under it, so that they pass under it,
    /// if the boxes stay small enough; false if they would not.
    bool boxUnder(Plan& plan, std::vector<std::vector<std::size_t>>& liveSince, std::size_t canvas, std::size_t index,
                  Rect seen, float& boxedArea);
    /// Chooses canvases anew. False when nothing keeps still.
    bool arrange(Plan& plan, Rect seen) const;
    /// The parts of a planned canvas that its pieces cover, in the rasteriser's squares.
    std::vector<Rect> partsOf(const Plan& plan, std::size_t canvas) const;
    /// By piece: whether it is live, and cheaper to draw in a box than the still pieces over it are to draw as usual.
    std::vector<bool> worthBoxing(Rect seen) const;
    /// Around a piece, in whole pixels of what is seen.
    Rect boxOf(const LayerRecording::Piece& piece, Rect seen) const;
    /// Puts boxes around the pieces of `plan.boxed`, and `more`.
    void box(Plan& plan, Rect seen, const std::vector<Rect>& more) const;
    /// Sets `plan.within` when the canvases as they are differ little from those planned.
    void narrow(Plan& plan, Rect seen) const;

    LayerRecording current_;
    LayerRecording last_;
    Rect recorded_;             ///< What the picture being recorded covers.
    bool canvasesHold_ = false; ///< The canvases show the pieces of `cached_`.
    std::vector<Canvas> canvases_;
    /// A piece that a canvas shows.
    struct Kept {
        int canvas = 0;
        Rect bounds;           ///< As the canvas shows it.
        int seenAt = -1;       ///< The last picture that held it.
        std::size_t order = 0; ///< Among the pieces of the picture in which the canvas was drawn.
    };
    std::unordered_map<Key, Kept, KeyHash> cached_;
    /// The pieces that have changed since they were first seen, even if they went for a while since, as a glow that
    /// fades out and rests does.
    std::unordered_set<Key, KeyHash> restless_;
    int age_ = 0;     ///< Pictures since the canvases were drawn.
    int picture_ = 0; ///< Pictures since the layer was first drawn.
    /// By piece that something moving came under: the picture until which it is not kept.
    std::unordered_map<Key, int, KeyHash> shaded_;
    /// The live pieces that are drawn in boxes while the canvases hold.
    std::unordered_set<Key, KeyHash> boxed_;
};

} // namespace ironshoal
