/// What the renderer keeps between the calls of a picture, and between pictures: the queue of triangles, the clip,
/// the device's state, and the canvases of the cached layers.
#pragma once

#include "engine/Clipping.h"
#include "engine/Damage.h"
#include "engine/DeviceTextures.h"
#include "engine/DrawQueue.h"
#include "engine/LayerCache.h"
#include "engine/NineSlices.h"
#include "engine/OpaqueSquares.h"
#include "engine/Renderer.h"

#include <SDL_opengl.h>

#include <cmath>
#include <map>
#include <optional>

namespace ironshoal {

inline constexpr int CHANNELS = 4;

inline int nearestPixel(float value) {
    return static_cast<int>(std::lround(value));
}

inline SDL_BlendMode blendMode(SDL_BlendFactor source) {
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// All colours are multiplied by their alpha, so light that only adds is simply colour with no alpha.
inline SDL_Color vertexColor(Color color, const DrawState& state) {
    if (state.grey) {
        const auto level = static_cast<std::uint8_t>((color.r + 2 * color.g + color.b) / 4);
        color = {level, level, level, color.a};
    }
    color = color * state.tint;
    color = color * Color{color.a, color.a, color.a};
    return {color.r, color.g, color.b, state.blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

struct Renderer::Impl {
    /// Showing a texture that has been drawn into costs the device more at every batch than showing a plain one, and
    /// showing several costs it a wait at each. Reading one back at once costs a wait for all that the device has been
    /// given, and a new texture costs memory touched for the first time. So a canvas is drawn into a texture kept for
    /// that and shown from it, and between the pictures that follow, a few rows at a time, it is read back into a plain
    /// texture, which is shown from then on.
    struct Canvas {
        DeviceTexture drawn;
        DeviceTexture shown;
        bool pending = false; ///< `drawn` is newer than `shown`.
        int rowsCopied = 0;   ///< Of `drawn` into `shown`, while pending.
        /// Where `drawn` has been drawn anew since: the layer shows these parts as usual until they are copied.
        std::vector<SDL_Rect> stale;
        OpaqueSquares opaque; ///< Of `shown`.

        SDL_Texture* current() const { return pending || !shown ? drawn.get() : shown.get(); }
    };

    /// A layer whose still part is kept as a picture.
    struct Layer {
        LayerCache cache;
        std::vector<Canvas> canvases;
        int unusedPictures = 0;
        /// Pictures left in which it is drawn as usual, after it drew what cannot be recorded.
        int pausedPictures = 0;
        bool broken = false;
    };

    explicit Impl(SDL_Renderer* device);

    /// Adds a rectangle of some space, which `toPixels` maps to the device. `sourceSize` is the texture's whole extent.
    void quad(Material wanted, const Transform& toPixels, Span x, Span y, Size sourceSize, SDL_Color color);

    /// A convex polygon, in pixels.
    void emit(Material wanted, std::span<const SDL_Vertex> polygon);

    /// Sends what waits to the device, as it must be before the device does anything else. What is meant for the
    /// screen is recorded, and waits for the end of the picture while it is drawn only where it changed.
    void flush();
    /// One draw, within `within` as well as its own clip if given.
    void send(const DrawQueue::Draw& draw, const SDL_Rect* within = nullptr);
    /// Draws the recorded picture within each part, over black.
    void drawParts(std::span<const SDL_Rect> parts);
    /// Notes that the pixels of a part of a texture have changed, which the screen shows anew where it samples them.
    void written(SDL_Texture* texture, const SDL_Rect& part);
    void writtenWhole(SDL_Texture* texture);

    /// Draws on another texture, or on the screen for null, with no clip.
    void switchTarget(SDL_Texture* target);

    /// The whole pixels that a part of the design space covers.
    SDL_Rect pixelsOf(Rect box) const;

    void setClip(Rect box);

    /// Clips in pixels, for triangles that were recorded in pixels.
    void setPixelClip(Rect pixels);

    void setTarget(SDL_Texture* target);

    /// Adds recorded triangles, moved by `offset` and within `bound`, all in pixels. With a `box` of whole pixels, only
    /// the parts of them within it: cut to it rather than clipped, so that they may join the draws of other boxes.
    void replay(const LayerRecording& recorded, const LayerRecording::Piece& piece, Vec2 offset, Rect bound,
                std::optional<Rect> box = {});

    /// Draws the cached pieces into their canvases. False when the device has no room for them.
    bool redraw(Layer& layer, const LayerCache::Plan& plan);

    /// Reads canvases drawn for earlier pictures back into plain textures, a few rows at each picture, so that no
    /// picture waits long. Call between pictures.
    void handOverCanvases();

    static bool sized(SDL_Texture* texture, Size size);

    /// Whether a texture is one to draw into, of this size.
    static bool isTarget(SDL_Texture* texture, Size size);

    /// Copies a part of what was drawn into one texture into a plain one, where it is moved by `offset`. With
    /// `opaque`, the part begins on a square and the squares it covers are known anew.
    void copyInto(SDL_Texture* drawn, SDL_Texture* plain, SDL_Rect part, SDL_Point offset = {},
                  OpaqueSquares* opaque = nullptr);

    /// Shows the parts of a canvas that are seen, pixel for pixel, but for the boxes. Returns the pixels shown.
    float show(const Canvas& kept, const LayerCache::Canvas& layout, const std::vector<Rect>& boxes, Vec2 origin,
               Rect screen);

    /// Without a graphics card the device draws on threads of its own, from when it is handed what waits until the
    /// picture is read or shown. So a large canvas is handed over as soon as it is queued, once a picture: the device
    /// draws it while the rest of the picture is prepared, rather than all of it at the end.
    void startEarly(float pixelsShown);

    /// Filtering is the dearest part of drawing without a graphics card. So a large image that has kept its size for a
    /// while, as a map does under a drag, is scaled once and then copied pixel for pixel. Null until then.
    const DeviceTextures::ScaledCopy* scaledCopy(DeviceTextures::Upload& upload, const SpriteFrame& frame, Size size,
                                                 Span columns, Span rows);

    /// One image, as `drawImage` draws it.
    struct ImageDraw {
        const SpriteFrame& frame;
        Rect box;
        Transform toPixels;
        Vec2 zoom;
        DeviceTextures::Upload& upload;
        SDL_Color color;
        SDL_BlendMode blend;

        bool sliced() const { return frame.caps && box.size() != frame.size(); }
        bool mirrored() const { return toPixels.xAxis.x < 0 || toPixels.yAxis.y > 0; }
        Span across() const { return {box.x, box.right(), frame.rect.x, frame.rect.right()}; }
        Span down() const { return {box.top(), box.y, frame.rect.y, frame.rect.bottom()}; }
    };
    /// A large upright image, in the bands of it that are not clear, and from a scaled copy once it keeps its size.
    void drawBands(const ImageDraw& image);
    /// An image, in its nine slices if it has caps, through `into` and in `tint`.
    void drawSlices(const ImageDraw& image, const Transform& into, SDL_Color tint);
    /// A plate of nine slices is nine rectangles for the device to be handed, and most are drawn at one size for long:
    /// so it is drawn from a copy of it at its size, once there is one. False when it must be drawn in slices.
    bool drawSlicedCopy(const ImageDraw& image);

    /// The same for a copy of `size` that `content` draws in pixels from its top left corner.
    const DeviceTextures::ScaledCopy* scaledCopy(DeviceTextures::Upload& upload, const std::array<float, 5>& key,
                                                 Size size, const std::function<void()>& content);

    /// Lets `content` draw, in pixels, into a texture of `size`, and keeps what it drew in a plain texture, with its
    /// top left corner at `corner`.
    void drawnAside(SDL_Texture* kept, SDL_Point corner, Size size, const std::function<void()>& content);

    /// A texture to draw into, and then to show pixel for pixel.
    DeviceTexture makeTarget(Size size) const;

    /// Makes a part of the target clear.
    void clearPart(const SDL_Rect& part);

    void clear(std::uint8_t alpha);

    bool outsideClip(Rect box, const DrawState& state) const { return !state.transform.apply(box).intersects(clip); }

    using DeviceFlush = void(APIENTRY*)();

    SDL_Renderer* device;
    DeviceFlush deviceFlush = nullptr; ///< Null for a device that draws as it is asked.
    bool startedEarly = false;         ///< In this picture.
    const SDL_BlendMode over = blendMode(SDL_BLENDFACTOR_ONE);
    const SDL_BlendMode erase = blendMode(SDL_BLENDFACTOR_ZERO);
    DeviceTextures textures;
    GlyphAtlas glyphs;
    DrawQueue queue;
    std::vector<SDL_Vertex> triangles; ///< Being handed to the queue.
    SDL_Rect deviceClip{};             ///< For the triangles being added, in pixels. Empty for none.
    std::optional<SDL_Rect> sentClip;  ///< The device's, unless unknown.
    Transform view;                    ///< From the design space to pixels, whose y points down.
    Size pixels;
    Rect clip;
    std::vector<HalfPlane> halfPlanes;
    std::vector<DeviceTexture> spareLayers;
    std::vector<std::uint8_t> band;      ///< Read back by `copyInto`.
    std::optional<int> stencilThreshold; ///< Set while a stencil is drawn.

    std::map<const void*, Layer> layers;
    const void* drawer = nullptr;        ///< Of the triangles being added.
    LayerRecording* recording = nullptr; ///< Set while a layer is recorded, which then takes every triangle.
    Layer* recordedLayer = nullptr;
    Vec2 recordOrigin;    ///< The recorded layer's anchor, on a whole pixel.
    Rect recordClip;      ///< In the recorded layer's pixels. Only clips within the layer count.
    int cachedPieces = 0; ///< In the last picture.

    bool onScreen = true; ///< The device draws on the screen rather than into a texture.
    int maskedLayers = 0; ///< Taken from `spareLayers` in this picture.
    ScreenDamage damage;
};

} // namespace ironshoal
