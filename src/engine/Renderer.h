/// Turns what nodes ask to have drawn into batches of triangles.
#pragma once

#include "base/Color.h"
#include "engine/Font.h"
#include "engine/Sprite.h"

#include <functional>
#include <span>

struct SDL_Rect;
struct SDL_Renderer;

namespace ironshoal {

/// What a node inherits from its ancestors.
struct DrawState {
    Transform transform; ///< From the node's space to the design space.
    Color tint;
    Blend blend = Blend::Normal;
    bool grey = false;
    const void* drawer = nullptr; ///< The node that draws, which tells the pieces of a cached layer apart.
};

class Renderer {
public:
    /// Throws when the device lacks the blend modes that we need.
    explicit Renderer(SDL_Renderer* device);
    ~Renderer();

    /// Starts a picture: the design space as large as fits into `pixels`, centred on black. Where the target still
    /// holds the picture drawn `keptPictures` ago, only what has changed since is drawn, at `end`.
    void begin(Size designSize, Size pixels, int keptPictures = 0);
    /// Sends what is still waiting to the device.
    void end();
    /// Draws the next picture whole, as after the window was uncovered or its device lost.
    void redrawWhole();
    /// What the last picture drew, in pixels from the top left: all of it, some parts, or nothing.
    std::span<const SDL_Rect> drawnParts() const;

    /// Stretches a frame over `box`, in nine slices if it has caps.
    void drawImage(const SpriteFrame& frame, Rect box, const DrawState& state);
    void fill(Rect box, Color color, const DrawState& state);
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color, const DrawState& state);
    /// One line from the left end of its baseline, in glyphs made for the pixels that it covers.
    void drawText(std::string_view text, FontStyle style, float outline, Vec2 origin, Color color,
                  const DrawState& state, EmojiInk emojiInk = EmojiInk::OwnColours);

    /// The part of the design space that can be drawn on at the moment.
    Rect getClip() const;
    /// Narrows the clip to `box` of the design space while `content` draws.
    void clipped(Rect box, const std::function<void()>& content);
    /// Lets `content` draw only on the left of the endless line that runs through two points of the design space.
    void leftOf(Vec2 from, Vec2 to, const std::function<void()>& content);
    /// Lets `content` draw everywhere but where the images that `stencil` draws have more alpha than `threshold`.
    void masked(const std::function<void()>& content, const std::function<void()>& stencil, float threshold);

    /// Draws `content`, or shows the part of it that has kept still from a picture kept for the layer that `key` names.
    /// The picture is the same either way, but for the layer being moved onto whole pixels. `anchor`, in the design
    /// space, moves with the content: for a dragged map, the map's corner. A layer that `moves` across the screen is
    /// recorded beyond what is seen.
    void cachedLayer(const void* key, Vec2 anchor, bool moves, const std::function<void()>& content);

    /// How many pieces of the cached layers the last picture showed from their kept pictures.
    int getCachedPieces() const;

    /// Hands a texture to the device ahead of its first drawing.
    void preload(const Ref<Texture>& texture);

    // Between the design space and the pixels of the last picture, counted from its top left.
    Vec2 toDesignSpace(Vec2 pixel) const;
    Rect toPixels(Rect box) const;

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace ironshoal
