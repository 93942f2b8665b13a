#include "engine/Renderer.h"

#include "engine/DeviceTextures.h"
#include "engine/DrawQueue.h"
#include "engine/LayerCache.h"

#include <SDL_opengl.h>

#include <cmath>

namespace ironshoal {
namespace {

constexpr int CHANNELS = 4;

int nearestPixel(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_BlendMode blendMode(SDL_BlendFactor source) {
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// All colours are multiplied by their alpha, so light that only adds is simply colour with no alpha.
SDL_Color vertexColor(Color color, const DrawState& state) {
    if (state.grey) {
        const auto level = static_cast<std::uint8_t>((color.r + 2 * color.g + color.b) / 4);
        color = {level, level, level, color.a};
    }
    color = color * state.tint;
    color = color * Color{color.a, color.a, color.a};
    return {color.r, color.g, color.b, state.blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

/// One axis of a slice: where it goes, and what it shows.
struct Span {
    float from;
    float to;
    float sourceFrom;
    float sourceTo;

    /// The piece that shows the source between two marks.
    Span part(float start, float end) const {
        start = std::clamp(start, sourceFrom, sourceTo);
        end = std::clamp(end, sourceFrom, sourceTo);
        const auto placeOf = [this](float source) {
            return std::lerp(from, to, (source - sourceFrom) / (sourceTo - sourceFrom));
        };
        return {placeOf(start), placeOf(end), start, end};
    }

    /// The same piece, taken pixel for pixel from a copy of the whole that is `pixels` long.
    Span ofCopy(float pixels, float start, float end) const {
        const Span piece = Span{0, pixels, sourceFrom, sourceTo}.part(start, end);
        return {piece.from, piece.to, piece.from, piece.to};
    }

    /// The same piece, taken from a place `by` texels further on.
    Span shifted(float by) const { return {from, to, sourceFrom + by, sourceTo + by}; }

    /// Keeps a stretched slice from smearing the texels next to it.
    Span sharpened(float pixelsPerUnit, float texelsPerUnit) const {
        constexpr float STRETCHED = 1.5F;
        const float texels = (sourceTo - sourceFrom) * texelsPerUnit;
        const bool stretched = std::abs(to - from) * pixelsPerUnit > texels * STRETCHED;
        const float inset = stretched ? std::min(0.5F, texels * 0.49F) / texelsPerUnit : 0;
        return {from, to, sourceFrom + inset, sourceTo - inset};
    }
};

/// Rounded so that neighbouring tiles may overlap by a pixel, but never part.
Rect wholePixels(Rect box) {
    constexpr float TOLERANCE = 0.01F;
    return {std::floor(box.x + 0.5F), std::floor(box.y + 0.5F), std::ceil(box.w - TOLERANCE),
            std::ceil(box.h - TOLERANCE)};
}

/// Cuts an axis into two ends that keep their length, as far as there is room, and a middle that takes up the rest.
std::array<Span, 3> slice(const Span& whole, float middleStart, float middleLength) {
    const float sourceLength = whole.sourceTo - whole.sourceFrom;
    const float head = std::clamp(middleStart, 0.0F, sourceLength);
    const float tail = std::max(0.0F, sourceLength - head - middleLength);
    const float length = whole.to - whole.from;
    const float share = std::copysign(head + tail > std::abs(length) ? std::abs(length) / (head + tail) : 1, length);
    const Span middle{whole.from + head * share, whole.to - tail * share, whole.sourceFrom + head,
                      whole.sourceTo - tail};
    return {Span{whole.from, middle.from, whole.sourceFrom, middle.sourceFrom}, middle,
            Span{middle.to, whole.to, middle.sourceTo, whole.sourceTo}};
}

/// Adds what lies of `part` outside `box` to `into`, in up to four rectangles.
void withoutBox(Rect part, Rect box, std::vector<Rect>& into) {
    if (!part.intersects(box)) {
        into.push_back(part);
        return;
    }
    const Rect middle = part.intersection(box);
    const std::array pieces{Rect(part.x, part.y, part.w, middle.y - part.y),
                            Rect(part.x, middle.top(), part.w, part.top() - middle.top()),
                            Rect(part.x, middle.y, middle.x - part.x, middle.h),
                            Rect(middle.right(), middle.y, part.right() - middle.right(), middle.h)};
    for (const Rect& piece : pieces) {
        if (!piece.empty()) {
            into.push_back(piece);
        }
    }
}

/// Which squares of a canvas hold only opaque pixels, as they are read back. Such a square is shown without blending,
/// which costs the device less at every pixel than blending what is clear.
class OpaqueSquares {
public:
    static constexpr int SIDE = 64;

    /// Forgets all: no square is known to be opaque.
    void reset(int width, int height) {
        columns_ = (width + SIDE - 1) / SIDE;
        rows_ = (height + SIDE - 1) / SIDE;
        opaque_.assign(static_cast<std::size_t>(columns_) * rows_, false);
    }

    /// `part`, grown to whole squares, but no further than `width` by `height`.
    static SDL_Rect squaresAround(const SDL_Rect& part, int width, int height) {
        const int left = part.x / SIDE * SIDE;
        const int top = part.y / SIDE * SIDE;
        const int right = std::min(width, (part.x + part.w + SIDE - 1) / SIDE * SIDE);
        const int bottom = std::min(height, (part.y + part.h + SIDE - 1) / SIDE * SIDE);
        return {left, top, right - left, bottom - top};
    }

    /// Takes the rows of pixels read back from the top of a row of squares, across whole squares from `left`.
    void take(const std::uint8_t* pixels, int left, int top, int width, int height) {
        const int row = top / SIDE;
        for (int x = 0; x < width; x += SIDE) {
            const int column = (left + x) / SIDE;
            if (row >= rows_ || column >= columns_) {
                continue;
            }
            const int across = std::min(SIDE, width - x);
            bool opaque = true;
            for (int y = 0; y < height && opaque; ++y) {
                const std::uint8_t* pixel = pixels + (static_cast<std::size_t>(y) * width + x) * CHANNELS;
                for (int step = 0; step < across; ++step) {
                    opaque = opaque && pixel[step * CHANNELS + 3] == 255;
                }
            }
            opaque_[static_cast<std::size_t>(row) * columns_ + column] = opaque;
        }
    }

    /// Whether every square that a part of whole pixels reaches is opaque.
    bool opaque(Rect part) const {
        if (part.empty() || part.x < 0 || part.y < 0) {
            return false;
        }
        const int lastColumn = static_cast<int>(std::ceil(part.right())) - 1;
        const int lastRow = static_cast<int>(std::ceil(part.top())) - 1;
        if (lastColumn / SIDE >= columns_ || lastRow / SIDE >= rows_) {
            return false;
        }
        for (int row = static_cast<int>(part.y) / SIDE; row <= lastRow / SIDE; ++row) {
            for (int column = static_cast<int>(part.x) / SIDE; column <= lastColumn / SIDE; ++column) {
                if (!opaque_[static_cast<std::size_t>(row) * columns_ + column]) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    std::vector<bool> opaque_;
    int columns_ = 0;
    int rows_ = 0;
};

/// One side of a line, in pixels.
struct HalfPlane {
    Vec2 origin;
    Vec2 inward;

    float depth(const SDL_Vertex& vertex) const {
        return (vertex.position.x - origin.x) * inward.x + (vertex.position.y - origin.y) * inward.y;
    }

    /// The part of a convex polygon that lies within.
    std::vector<SDL_Vertex> trim(const std::vector<SDL_Vertex>& polygon) const {
        std::vector<SDL_Vertex> kept;
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const SDL_Vertex& from = polygon[index];
            const SDL_Vertex& to = polygon[(index + 1) % polygon.size()];
            if (depth(from) >= 0) {
                kept.push_back(from);
            }
            if ((depth(from) >= 0) != (depth(to) >= 0)) {
                const float share = depth(from) / (depth(from) - depth(to));
                const auto between = [share](SDL_FPoint one, SDL_FPoint other) {
                    return SDL_FPoint{std::lerp(one.x, other.x, share), std::lerp(one.y, other.y, share)};
                };
                kept.push_back(
                    {between(from.position, to.position), from.color, between(from.tex_coord, to.tex_coord)});
            }
        }
        return kept;
    }
};

} // namespace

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

    explicit Impl(SDL_Renderer* device) : device(device), textures(device), glyphs(device) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(device, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
            deviceFlush = reinterpret_cast<DeviceFlush>(SDL_GL_GetProcAddress("glFlush"));
        }
    }

    /// Adds a rectangle of some space, which `toPixels` maps to the device. `sourceSize` is the texture's whole extent.
    void quad(Material wanted, const Transform& toPixels, Span x, Span y, Size sourceSize, SDL_Color color) {
        if (x.from == x.to || y.from == y.to) {
            return;
        }
        const auto corner = [&](float atX, float atY, float u, float v) {
            const Vec2 point = toPixels.apply(Vec2(atX, atY));
            return SDL_Vertex{{point.x, point.y}, color, {u / sourceSize.w, v / sourceSize.h}};
        };
        const std::array corners{
            corner(x.from, y.from, x.sourceFrom, y.sourceFrom), corner(x.to, y.from, x.sourceTo, y.sourceFrom),
            corner(x.to, y.to, x.sourceTo, y.sourceTo), corner(x.from, y.to, x.sourceFrom, y.sourceTo)};
        if (halfPlanes.empty()) {
            emit(wanted, corners);
            return;
        }
        std::vector<SDL_Vertex> polygon(corners.begin(), corners.end());
        for (const HalfPlane& halfPlane : halfPlanes) {
            polygon = halfPlane.trim(polygon);
        }
        emit(wanted, polygon);
    }

    /// A convex polygon, in pixels.
    void emit(Material wanted, std::span<const SDL_Vertex> polygon) {
        if (recording) {
            recording->add(drawer, wanted, recordClip, recordOrigin, polygon);
            return;
        }
        triangles.clear();
        for (std::size_t last = 2; last < polygon.size(); ++last) {
            triangles.insert(triangles.end(), {polygon[0], polygon[last - 1], polygon[last]});
        }
        queue.add(wanted, deviceClip, triangles);
    }

    /// Sends what waits to the device, as it must be before the device does anything else.
    void flush() {
        queue.send([this](const DrawQueue::Draw& draw) {
            if (!sentClip || !SDL_RectEquals(&*sentClip, &draw.clip)) {
                sentClip = draw.clip;
                SDL_RenderSetClipRect(device, SDL_RectEmpty(&draw.clip) ? nullptr : &draw.clip);
            }
            if (draw.material.texture) {
                SDL_SetTextureBlendMode(draw.material.texture, draw.material.blend);
            } else {
                SDL_SetRenderDrawBlendMode(device, draw.material.blend);
            }
            SDL_RenderGeometry(device, draw.material.texture, draw.triangles.data(),
                               static_cast<int>(draw.triangles.size()), nullptr, 0);
        });
    }

    /// Draws on another texture, or on the screen for null, with no clip.
    void switchTarget(SDL_Texture* target) {
        flush();
        SDL_SetRenderTarget(device, target);
        // The device keeps a clip of its own for each target.
        sentClip.reset();
        deviceClip = {};
    }

    /// The whole pixels that a part of the design space covers.
    SDL_Rect pixelsOf(Rect box) const {
        const Rect area = view.apply(box);
        return {nearestPixel(area.x), nearestPixel(area.y), nearestPixel(area.right()) - nearestPixel(area.x),
                nearestPixel(area.top()) - nearestPixel(area.y)};
    }

    void setClip(Rect box) {
        clip = box;
        // A layer's recording keeps clips of its own.
        if (!recording) {
            deviceClip = pixelsOf(box);
        }
    }

    /// Clips in pixels, for triangles that were recorded in pixels.
    void setPixelClip(Rect pixels) {
        deviceClip = {nearestPixel(pixels.x), nearestPixel(pixels.y), nearestPixel(pixels.w), nearestPixel(pixels.h)};
    }

    void setTarget(SDL_Texture* target) {
        switchTarget(target);
        setClip(clip);
    }

    /// Adds recorded triangles, moved by `offset` and within `bound`, all in pixels. With a `box` of whole pixels, only
    /// the parts of them within it: cut to it rather than clipped, so that they may join the draws of other boxes.
    void replay(const LayerRecording& recorded, const LayerRecording::Piece& piece, Vec2 offset, Rect bound,
                std::optional<Rect> box = {}) {
        for (std::size_t batch = piece.firstBatch; batch < piece.firstBatch + piece.batches; ++batch) {
            const auto& drawn = recorded.batches[batch];
            const Rect within = drawn.clip.moved(offset).intersection(bound);
            if (within.empty()) {
                continue;
            }
            setPixelClip(within);
            triangles.clear();
            for (std::size_t vertex = drawn.first; vertex < drawn.first + drawn.count; vertex += 3) {
                std::array<SDL_Vertex, 3> corners{};
                for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                    corners[corner] = recorded.vertices[vertex + corner];
                    corners[corner].position.x += offset.x;
                    corners[corner].position.y += offset.y;
                }
                if (box) {
                    cutInto(corners, *box);
                } else {
                    triangles.insert(triangles.end(), corners.begin(), corners.end());
                }
            }
            if (!triangles.empty()) {
                queue.add(drawn.material, deviceClip, triangles);
            }
        }
    }

    /// Adds the part of a triangle that lies within a box to `triangles`.
    void cutInto(const std::array<SDL_Vertex, 3>& corners, Rect box) {
        const auto [left, right] =
            std::ranges::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
        const auto [low, high] =
            std::ranges::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
        if (right <= box.x || left >= box.right() || high <= box.y || low >= box.top()) {
            return;
        }
        if (left >= box.x && right <= box.right() && low >= box.y && high <= box.top()) {
            triangles.insert(triangles.end(), corners.begin(), corners.end());
            return;
        }
        std::vector<SDL_Vertex> polygon(corners.begin(), corners.end());
        for (const HalfPlane& side : {HalfPlane{{box.x, 0}, {1, 0}}, HalfPlane{{box.right(), 0}, {-1, 0}},
                                      HalfPlane{{0, box.y}, {0, 1}}, HalfPlane{{0, box.top()}, {0, -1}}}) {
            polygon = side.trim(polygon);
        }
        for (std::size_t last = 2; last < polygon.size(); ++last) {
            triangles.insert(triangles.end(), {polygon[0], polygon[last - 1], polygon[last]});
        }
    }

    /// Draws the cached pieces into their canvases. False when the device has no room for them.
    bool redraw(Layer& layer, const LayerCache::Plan& plan) {
        const auto& recorded = layer.cache.recording();
        layer.canvases.resize(plan.canvases.size());
        SDL_Texture* below = SDL_GetRenderTarget(device);
        // A canvas that is made anew may still be waiting to be shown.
        flush();
        for (std::size_t which = 0; which < plan.canvases.size(); ++which) {
            const Rect region = plan.canvases[which].region;
            if (region.empty()) {
                continue;
            }
            Canvas& canvas = layer.canvases[which];
            // Drawn anew only where it changes if its plain copy is whole: `drawn` is then never shown, and only the
            // parts that change are copied.
            const bool fresh = canvas.pending || !isTarget(canvas.drawn.get(), region.size()) ||
                               !sized(canvas.shown.get(), region.size());
            try {
                if (!isTarget(canvas.drawn.get(), region.size())) {
                    canvas.drawn.reset();
                    canvas.drawn = makeTarget(region.size());
                }
            } catch (const std::exception&) {
                setTarget(below);
                return false;
            }
            switchTarget(canvas.drawn.get());
            const auto drawPieces = [&](std::optional<Rect> part) {
                for (std::size_t index = 0; index < recorded.pieces.size(); ++index) {
                    const auto& piece = recorded.pieces[index];
                    if (plan.canvasOf[index] == static_cast<int>(which) &&
                        (!part || piece.bounds.moved(-region.origin()).intersects(*part))) {
                        replay(recorded, piece, -region.origin(), Rect({}, region.size()), part);
                    }
                }
            };
            if (fresh || plan.within.empty()) {
                clear(0);
                drawPieces({});
                canvas.stale.clear();
                canvas.pending = true;
                canvas.rowsCopied = 0;
                continue;
            }
            for (const Rect& changed : plan.within) {
                const Rect part = changed.intersection(region).moved(-region.origin());
                if (part.empty()) {
                    continue;
                }
                const SDL_Rect pixels{nearestPixel(part.x), nearestPixel(part.y), nearestPixel(part.w),
                                      nearestPixel(part.h)};
                clearPart(pixels);
                drawPieces(part);
                canvas.stale.push_back(pixels);
            }
        }
        setTarget(below);
        return true;
    }

    /// Reads canvases drawn for earlier pictures back into plain textures, a few rows at each picture, so that no
    /// picture waits long. Call between pictures.
    void handOverCanvases() {
        constexpr int PIXELS_A_PICTURE = 512 * 256;
        int pixelsLeft = PIXELS_A_PICTURE;
        for (auto& [key, layer] : layers) {
            for (Canvas& canvas : layer.canvases) {
                int width = 0;
                int height = 0;
                if (SDL_QueryTexture(canvas.drawn.get(), nullptr, nullptr, &width, &height) != 0) {
                    continue;
                }
                // Parts drawn anew are copied at once: the layer draws them as usual until then. Around them, `drawn`
                // and `shown` are alike, so whole squares are copied, and known anew.
                for (const SDL_Rect& part : std::exchange(canvas.stale, {})) {
                    copyInto(canvas.drawn.get(), canvas.shown.get(), OpaqueSquares::squaresAround(part, width, height),
                             {}, &canvas.opaque);
                }
                if (pixelsLeft <= 0 || !canvas.pending) {
                    continue;
                }
                try {
                    if (!sized(canvas.shown.get(), Size(width, height))) {
                        canvas.shown.reset();
                        canvas.shown = makeDeviceTexture(device, width, height, SDL_TEXTUREACCESS_STATIC);
                        SDL_SetTextureScaleMode(canvas.shown.get(), SDL_ScaleModeNearest);
                    }
                    if (canvas.rowsCopied == 0) {
                        canvas.opaque.reset(width, height);
                    }
                    // In whole rows of squares, so that each is known once it is copied.
                    const int squares = std::max(1, pixelsLeft / width / OpaqueSquares::SIDE);
                    const int rows = std::min(squares * OpaqueSquares::SIDE, height - canvas.rowsCopied);
                    copyInto(canvas.drawn.get(), canvas.shown.get(), {0, canvas.rowsCopied, width, rows}, {},
                             &canvas.opaque);
                    pixelsLeft -= rows * width;
                    canvas.rowsCopied += rows;
                    canvas.pending = canvas.rowsCopied < height;
                } catch (const std::exception&) {
                    pixelsLeft = 0; // Shown as it was drawn, and tried again later.
                }
            }
        }
    }

    static bool sized(SDL_Texture* texture, Size size) {
        int width = 0;
        int height = 0;
        return texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 &&
               Size(width, height) == size;
    }

    /// Whether a texture is one to draw into, of this size.
    static bool isTarget(SDL_Texture* texture, Size size) {
        int access = 0;
        int width = 0;
        int height = 0;
        return texture && SDL_QueryTexture(texture, nullptr, &access, &width, &height) == 0 &&
               access == SDL_TEXTUREACCESS_TARGET && Size(width, height) == size;
    }

    /// Copies a part of what was drawn into one texture into a plain one, where it is moved by `offset`. With
    /// `opaque`, the part begins on a square and the squares it covers are known anew.
    void copyInto(SDL_Texture* drawn, SDL_Texture* plain, SDL_Rect part, SDL_Point offset = {},
                  OpaqueSquares* opaque = nullptr) {
        // In bands, through memory that is kept: memory touched for the first time costs more than the copy itself.
        constexpr int BAND_ROWS = OpaqueSquares::SIDE;
        SDL_Texture* below = SDL_GetRenderTarget(device);
        switchTarget(drawn);
        band.resize(static_cast<std::size_t>(part.w) * BAND_ROWS * CHANNELS);
        for (int row = part.y; row < part.y + part.h; row += BAND_ROWS) {
            const SDL_Rect rows{part.x, row, part.w, std::min(BAND_ROWS, part.y + part.h - row)};
            SDL_RenderReadPixels(device, &rows, SDL_PIXELFORMAT_RGBA32, band.data(), part.w * CHANNELS);
            if (opaque) {
                opaque->take(band.data(), rows.x, rows.y, rows.w, rows.h);
            }
            const SDL_Rect into{rows.x + offset.x, rows.y + offset.y, rows.w, rows.h};
            SDL_UpdateTexture(plain, &into, band.data(), part.w * CHANNELS);
        }
        switchTarget(below);
    }

    /// Shows the parts of a canvas that are seen, pixel for pixel, but for the boxes. Returns the pixels shown.
    float show(const Canvas& kept, const LayerCache::Canvas& layout, const std::vector<Rect>& boxes, Vec2 origin,
               Rect screen) {
        float shown = 0;
        SDL_Texture* const canvas = kept.current();
        if (!canvas) {
            return shown;
        }
        const bool plain = canvas == kept.shown.get();
        const SDL_Color white = vertexColor(COLOR_WHITE, {});
        setPixelClip(screen);
        std::vector<Rect> parts = layout.parts;
        for (const Rect& box : boxes) {
            std::vector<Rect> around;
            for (const Rect& part : parts) {
                withoutBox(part, box, around);
            }
            parts = std::move(around);
        }
        for (const Rect& part : parts) {
            const Rect place = part.moved(origin).intersection(screen);
            if (place.empty()) {
                continue;
            }
            const Vec2 from = place.origin() - origin - layout.region.origin();
            const Size size = layout.region.size();
            const auto corner = [&](float x, float y) {
                return SDL_Vertex{{place.x + x, place.y + y}, white, {(from.x + x) / size.w, (from.y + y) / size.h}};
            };
            const std::array corners{corner(0, 0), corner(place.w, 0), corner(place.w, place.h), corner(0, place.h)};
            const bool opaque = plain && kept.opaque.opaque(Rect(from, place.size()));
            emit({canvas, opaque ? SDL_BLENDMODE_NONE : over}, corners);
            shown += place.w * place.h;
        }
        return shown;
    }

    /// Without a graphics card the device draws on threads of its own, from when it is handed what waits until the
    /// picture is read or shown. So a large canvas is handed over as soon as it is queued, once a picture: the device
    /// draws it while the rest of the picture is prepared, rather than all of it at the end.
    void startEarly(float pixelsShown) {
        constexpr float LARGE_SHARE = 0.25F;
        if (startedEarly || !deviceFlush || pixelsShown < pixels.w * pixels.h * LARGE_SHARE) {
            return;
        }
        startedEarly = true;
        flush();
        SDL_RenderFlush(device);
        deviceFlush();
    }

    /// Filtering is the dearest part of drawing without a graphics card. So a large image that has kept its size for a
    /// while, as a map does under a drag, is scaled once and then copied pixel for pixel. Null until then.
    const DeviceTextures::ScaledCopy* scaledCopy(DeviceTextures::Upload& upload, const SpriteFrame& frame, Size size,
                                                 Span columns, Span rows) {
        return scaledCopy(upload, {frame.rect.x, frame.rect.y, size.w, size.h, 0}, size, [&] {
            quad({upload.handle.get()}, {}, {0, size.w, columns.sourceFrom, columns.sourceTo},
                 {0, size.h, rows.sourceFrom, rows.sourceTo}, frame.texture->size, vertexColor(COLOR_WHITE, {}));
        });
    }

    /// The same for a copy of `size` that `content` draws in pixels from its top left corner.
    const DeviceTextures::ScaledCopy* scaledCopy(DeviceTextures::Upload& upload, const std::array<float, 5>& key,
                                                 Size size, const std::function<void()>& content) {
        constexpr int STEADY_FRAMES = 15;
        constexpr float MAX_SIDE = 2048;
        auto& copy = upload.copies[key];
        copy.shownLately = true;
        if (!copy.made() && copy.framesShown >= STEADY_FRAMES && std::max(size.w, size.h) <= MAX_SIDE) {
            // Drawn now, whether or not a layer is being recorded.
            auto* const paused = std::exchange(recording, nullptr);
            auto cuts = std::exchange(halfPlanes, {});
            const int width = static_cast<int>(size.w);
            const int height = static_cast<int>(size.h);
            copy.place = textures.pages().take(width, height);
            if (!copy.place) {
                copy.handle = makeDeviceTexture(device, width, height, SDL_TEXTUREACCESS_STATIC);
                SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeNearest);
            }
            drawnAside(copy.texture(), copy.corner(), size, content);
            halfPlanes = std::move(cuts);
            recording = paused;
        }
        return copy.made() ? &copy : nullptr;
    }

    /// Lets `content` draw, in pixels, into a texture of `size`, and keeps what it drew in a plain texture, with its
    /// top left corner at `corner`.
    void drawnAside(SDL_Texture* kept, SDL_Point corner, Size size, const std::function<void()>& content) {
        SDL_Texture* below = SDL_GetRenderTarget(device);
        const DeviceTexture target = makeTarget(size);
        switchTarget(target.get());
        clear(0);
        content();
        copyInto(target.get(), kept, {0, 0, static_cast<int>(size.w), static_cast<int>(size.h)}, corner);
        setTarget(below);
    }

    /// A texture to draw into, and then to show pixel for pixel.
    DeviceTexture makeTarget(Size size) const {
        auto target =
            makeDeviceTexture(device, static_cast<int>(size.w), static_cast<int>(size.h), SDL_TEXTUREACCESS_TARGET);
        SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
        return target;
    }

    /// Makes a part of the target clear.
    void clearPart(const SDL_Rect& part) {
        flush();
        SDL_RenderSetClipRect(device, nullptr);
        sentClip = SDL_Rect{};
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device, 0, 0, 0, 0);
        SDL_RenderFillRect(device, &part);
    }

    void clear(std::uint8_t alpha) {
        flush();
        SDL_RenderSetClipRect(device, nullptr);
        sentClip = SDL_Rect{};
        SDL_SetRenderDrawColor(device, 0, 0, 0, alpha);
        SDL_RenderClear(device);
    }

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
};

Renderer::Renderer(SDL_Renderer* device) : impl_(std::make_unique<Impl>(device)) {
    if (SDL_SetRenderDrawBlendMode(device, impl_->over) != 0) {
        throw std::runtime_error("the graphics driver lacks the blend modes that the game needs");
    }
}

Renderer::~Renderer() = default;

void Renderer::begin(Size designSize, Size pixels) {
    const float scale = std::min(pixels.w / designSize.w, pixels.h / designSize.h);
    const Vec2 margin = pixels.center() - (designSize * scale).center();
    if (std::exchange(impl_->pixels, pixels) != pixels) {
        impl_->spareLayers.clear();
    }
    impl_->view = {{scale, 0}, {0, -scale}, {std::round(margin.x), pixels.h - std::round(margin.y)}};
    impl_->handOverCanvases();
    impl_->textures.beginFrame(scale);
    constexpr int FORGOTTEN_PICTURES = 60;
    for (auto layer = impl_->layers.begin(); layer != impl_->layers.end();) {
        layer = ++layer->second.unusedPictures > FORGOTTEN_PICTURES ? impl_->layers.erase(layer) : std::next(layer);
    }
    impl_->glyphs.beginFrame();
    impl_->cachedPieces = 0;
    impl_->startedEarly = false;
    impl_->setClip({{}, designSize});
    impl_->clear(255);
}

void Renderer::end() {
    impl_->flush();
}

void Renderer::drawImage(const SpriteFrame& frame, Rect box, const DrawState& state) {
    constexpr float LARGE_AREA = 100 * 100;
    constexpr float ENLARGED = 1.4F;
    if (!frame || impl_->outsideClip(box, state)) {
        return;
    }
    impl_->drawer = state.drawer;
    const Transform toPixels = impl_->view * state.transform;
    const Vec2 zoom{toPixels.xAxis.length(), toPixels.yAxis.length()};
    const bool sliced = frame.caps && box.size() != frame.size();
    const Vec2 stretch{box.w / frame.rect.w, box.h / frame.rect.h};
    const bool large = !sliced && box.w * zoom.x * box.h * zoom.y > LARGE_AREA;
    const bool enlarged = large && std::min(zoom.x * stretch.x, zoom.y * stretch.y) > ENLARGED;
    auto& upload = impl_->textures.get(frame.texture, {state.grey, enlarged, impl_->stencilThreshold});
    if (!upload.handle) {
        return;
    }

    const SDL_Color color = vertexColor(COLOR_WHITE, state);
    const auto blend = impl_->stencilThreshold           ? impl_->erase
                       : upload.opaque && color.a == 255 ? SDL_BLENDMODE_NONE
                                                         : impl_->over;
    const auto draw = [&](const Span& column, const Span& row) {
        impl_->quad({upload.handle.get(), blend}, toPixels, column, row, frame.texture->size, color);
    };
    const Span across{box.x, box.right(), frame.rect.x, frame.rect.right()};
    const Span down{box.top(), box.y, frame.rect.y, frame.rect.top()};
    // The bands of a turned image would not meet exactly.
    if (const bool upright = toPixels.xAxis.y == 0; large && upright) {
        const Span columns = across.sharpened(zoom.x, upload.density);
        const Span rows = down.sharpened(zoom.y, upload.density);
        const bool mirrored = toPixels.xAxis.x < 0 || toPixels.yAxis.y > 0;
        const Rect place = wholePixels(toPixels.apply(box));
        const auto* copy = mirrored ? nullptr : impl_->scaledCopy(upload, frame, place.size(), columns, rows);
        for (const Rect& band : upload.opaque ? std::vector{frame.rect} : upload.coverage.bandsOf(frame.rect)) {
            if (copy) {
                const SDL_Point corner = copy->corner();
                const Size copySize = copy->place ? Size(CopyPages::PAGE.x, CopyPages::PAGE.y) : place.size();
                impl_->quad({copy->texture(), blend}, {.origin = place.origin()},
                            columns.ofCopy(place.w, band.x, band.right()).shifted(static_cast<float>(corner.x)),
                            rows.ofCopy(place.h, band.y, band.top()).shifted(static_cast<float>(corner.y)), copySize,
                            color);
            } else {
                draw(columns.part(band.x, band.right()), rows.part(band.y, band.top()));
            }
        }
        return;
    }
    const Rect caps = sliced ? *frame.caps : Rect({}, frame.size());
    const auto drawSlices = [&](const Transform& into, SDL_Color tint) {
        for (const Span& row : slice(down, caps.y, caps.h)) {
            for (const Span& column : slice(across, caps.x, caps.w)) {
                impl_->quad({upload.handle.get(), blend}, into, column.sharpened(zoom.x, upload.density),
                            row.sharpened(zoom.y, upload.density), frame.texture->size, tint);
            }
        }
    };
    // A plate of nine slices is nine rectangles for the device to be handed, and most are drawn at one size for long.
    const bool mirrored = toPixels.xAxis.x < 0 || toPixels.yAxis.y > 0;
    if (sliced && toPixels.xAxis.y == 0 && !mirrored && !impl_->stencilThreshold) {
        const Rect place = wholePixels(toPixels.apply(box));
        const Transform within{toPixels.xAxis, toPixels.yAxis, toPixels.origin - place.origin()};
        const auto* copy = impl_->scaledCopy(upload, {frame.rect.x, frame.rect.y, place.w, place.h, zoom.x},
                                             place.size(), [&] { drawSlices(within, vertexColor(COLOR_WHITE, {})); });
        if (copy) {
            const auto corner = copy->corner();
            const Size copySize = copy->place ? Size(CopyPages::PAGE.x, CopyPages::PAGE.y) : place.size();
            // Blended even for an opaque image: a pixel of the copy's rim that the slices did not reach stays clear.
            impl_->quad({copy->texture(), impl_->over}, {.origin = place.origin()},
                        Span{0, place.w, 0, place.w}.shifted(static_cast<float>(corner.x)),
                        Span{0, place.h, 0, place.h}.shifted(static_cast<float>(corner.y)), copySize, color);
            return;
        }
    }
    drawSlices(toPixels, color);
}

void Renderer::fill(Rect box, Color color, const DrawState& state) {
    if (!impl_->outsideClip(box, state)) {
        impl_->drawer = state.drawer;
        const SDL_Color vertex = vertexColor(color, state);
        impl_->quad({nullptr, vertex.a == 255 ? SDL_BLENDMODE_NONE : impl_->over}, impl_->view * state.transform,
                    {box.x, box.right(), 0, 0}, {box.y, box.top(), 0, 0}, {1, 1}, vertex);
    }
}

void Renderer::drawSegment(Vec2 from, Vec2 to, float radius, Color color, const DrawState& state) {
    impl_->drawer = state.drawer;
    // A disc, cut in half and drawn apart. Its soft rim lies half outside the radius.
    const float reach = radius * 1.15F;
    const float length = (to - from).length();
    const Vec2 ahead = length > 0 ? (to - from) / length : Vec2(1, 0);
    const Transform toPixels = impl_->view * state.transform * Transform{ahead, {-ahead.y, ahead.x}, from};
    const Rect disc = impl_->glyphs.disc();
    const float middle = disc.center().x;
    for (const Span& part : {Span{-reach, 0, disc.x, middle}, Span{0, length, middle, middle},
                             Span{length, length + reach, middle, disc.right()}}) {
        impl_->quad({impl_->glyphs.texture(), impl_->over}, toPixels, part, {-reach, reach, disc.y, disc.top()},
                    GlyphAtlas::SIZE, vertexColor(color, state));
    }
}

void Renderer::drawText(std::string_view text, FontStyle style, float outline, Vec2 origin, Color color,
                        const DrawState& state) {
    constexpr float MAX_PIXEL_SIZE = 200;
    const float mostWidth = style.size * static_cast<float>(text.size());
    if (text.empty() || impl_->outsideClip(Rect(origin, {mostWidth, style.size}).grown(style.size / 2), state)) {
        return;
    }
    // Glyphs are made for steps of the node's own zoom, so that an animation does not ask for new ones at every frame.
    const float zoom = std::max({state.transform.xAxis.length(), state.transform.yAxis.length(), 0.25F});
    const float zoomStep = std::exp2(std::round(std::log2(zoom) * 3) / 3);
    const float density = std::min(impl_->view.xAxis.x * zoomStep, MAX_PIXEL_SIZE / style.size);

    // From the glyphs' own pixels, with y up, to the device's.
    Transform toPixels = impl_->view * state.transform * Transform{{1 / density, 0}, {0, 1 / density}, origin};
    const bool pixelForPixel = (toPixels.xAxis - Vec2(1, 0)).length() + (toPixels.yAxis - Vec2(0, -1)).length() < 1e-3F;
    if (pixelForPixel) {
        toPixels = {{1, 0}, {0, -1}, {std::round(toPixels.origin.x), std::round(toPixels.origin.y)}};
    }
    const SDL_Color vertex = vertexColor(color, state);
    impl_->drawer = state.drawer;
    for (const auto& [glyph, left] : impl_->glyphs.line(text, style, density, outline)) {
        const Rect& pixels = glyph.pixels;
        impl_->quad({glyph.texture, impl_->over}, toPixels, {left, left + pixels.w, pixels.x, pixels.right()},
                    {glyph.bearing.y, glyph.bearing.y - pixels.h, pixels.y, pixels.top()}, glyph.textureSize, vertex);
    }
}

Rect Renderer::getClip() const {
    return impl_->clip;
}

void Renderer::clipped(Rect box, const std::function<void()>& content) {
    const Rect outer = impl_->clip;
    const Rect inner = outer.intersection(box);
    // The device takes a clip of no pixels for no clip at all.
    if (std::min(inner.w, inner.h) * impl_->view.xAxis.x >= 1) {
        const Rect recorded = impl_->recordClip;
        if (impl_->recording) {
            const SDL_Rect pixels = impl_->pixelsOf(box);
            impl_->recordClip =
                recorded.intersection(Rect(pixels.x, pixels.y, pixels.w, pixels.h).moved(-impl_->recordOrigin));
        }
        impl_->setClip(inner);
        content();
        impl_->setClip(outer);
        impl_->recordClip = recorded;
    }
}

void Renderer::leftOf(Vec2 from, Vec2 to, const std::function<void()>& content) {
    const Vec2 origin = impl_->view.apply(from);
    const Vec2 ahead = impl_->view.apply(to) - origin;
    impl_->halfPlanes.push_back({origin, {ahead.y, -ahead.x}});
    content();
    impl_->halfPlanes.pop_back();
}

void Renderer::masked(const std::function<void()>& content, const std::function<void()>& stencil, float threshold) {
    if (impl_->recording) {
        impl_->recordedLayer->broken = true;
        return;
    }
    const Size pixels = impl_->pixels;
    auto& spare = impl_->spareLayers;
    if (spare.empty()) {
        spare.push_back(impl_->makeTarget(pixels));
    }
    DeviceTexture layer = std::move(spare.back());
    spare.pop_back();

    SDL_Texture* below = SDL_GetRenderTarget(impl_->device);
    impl_->setTarget(layer.get());
    impl_->clear(0);
    content();
    impl_->stencilThreshold = static_cast<int>(threshold * 255);
    stencil();
    impl_->stencilThreshold.reset();
    impl_->setTarget(below);

    impl_->quad({layer.get(), impl_->over}, {}, {0, pixels.w, 0, pixels.w}, {0, pixels.h, 0, pixels.h}, pixels,
                vertexColor(COLOR_WHITE, {}));
    impl_->flush();
    spare.push_back(std::move(layer));
}

void Renderer::cachedLayer(const void* key, Vec2 anchor, bool moves, const std::function<void()>& content) {
    constexpr float MAX_SIDE = 2048;
    constexpr int PAUSE_PICTURES = 300;
    constexpr float UNCLIPPED = 1e6;
    Impl& impl = *impl_;
    if (impl.recording || !impl.halfPlanes.empty() || impl.stencilThreshold) {
        content();
        return;
    }
    Impl::Layer& layer = impl.layers[key];
    layer.unusedPictures = 0;
    if (layer.pausedPictures > 0) {
        --layer.pausedPictures;
        content();
        return;
    }
    const Transform view = impl.view;
    const Rect outer = impl.clip;
    const Vec2 exact = view.apply(anchor);
    const Vec2 origin(std::round(exact.x), std::round(exact.y));
    const SDL_Rect outerPixels = impl.pixelsOf(outer);
    const Rect screen(static_cast<float>(outerPixels.x), static_cast<float>(outerPixels.y),
                      static_cast<float>(outerPixels.w), static_cast<float>(outerPixels.h));
    const Rect seen = screen.moved(-origin);
    const Rect region = layer.cache.regionFor(seen, moves);
    if (seen.empty() || std::max(region.w, region.h) > MAX_SIDE) {
        layer.cache.forget();
        content();
        return;
    }

    // Recorded on whole pixels, so that a layer that only moves draws the same triangles in its own pixels.
    impl.view.origin = view.origin + (origin - exact);
    impl.recording = &layer.cache.recording();
    impl.recordedLayer = &layer;
    impl.recordOrigin = origin;
    impl.recordClip = Rect(-UNCLIPPED, -UNCLIPPED, 2 * UNCLIPPED, 2 * UNCLIPPED);
    // Whatever the region holds is recorded, seen or not, so that what is recorded does not change with the drag.
    impl.clip = impl.view.inverse().apply(region.moved(origin));
    content();
    impl.recording = nullptr;
    impl.recordedLayer = nullptr;
    impl.view = view;
    impl.clip = outer;

    if (std::exchange(layer.broken, false)) {
        layer.cache.forget();
        layer.pausedPictures = PAUSE_PICTURES;
        content();
        return;
    }
    auto plan = layer.cache.plan(seen);
    const bool made = plan.redraw && impl.redraw(layer, plan);
    if (plan.redraw && !made) {
        plan.canvasOf.assign(plan.canvasOf.size(), LayerCache::LIVE);
        plan.startsOf.assign(plan.startsOf.size(), LayerCache::LIVE);
    }
    const auto& recorded = layer.cache.recording();
    for (std::size_t index = 0; index < recorded.pieces.size(); ++index) {
        const auto& piece = recorded.pieces[index];
        if (const int canvas = plan.startsOf[index]; canvas != LayerCache::LIVE) {
            impl.startEarly(impl.show(layer.canvases[canvas], plan.canvases[canvas], plan.boxes, origin, screen));
        }
        if (plan.canvasOf[index] == LayerCache::LIVE) {
            impl.replay(recorded, piece, origin, screen);
            continue;
        }
        ++impl.cachedPieces;
        for (const Rect& box : plan.boxes) {
            if (box.intersects(piece.bounds)) {
                impl.replay(recorded, piece, origin, screen, box.moved(origin));
            }
        }
    }
    impl.setClip(outer);
    layer.cache.drawn(plan, made);
}

int Renderer::getCachedPieces() const {
    return impl_->cachedPieces;
}

void Renderer::preload(const Ref<Texture>& texture) {
    impl_->textures.get(texture, {});
}

Vec2 Renderer::toDesignSpace(Vec2 pixel) const {
    return impl_->view.inverse().apply(pixel);
}

Rect Renderer::toPixels(Rect box) const {
    return impl_->view.apply(box);
}

} // namespace ironshoal
