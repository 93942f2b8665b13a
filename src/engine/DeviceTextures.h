/// The renderer's images on the device: the textures that nodes show, and the atlas of glyphs.
#pragma once

#include "engine/CopyPages.h"
#include "engine/Font.h"
#include "engine/Texture.h"

#include <array>
#include <functional>
#include <map>
#include <span>
#include <unordered_map>

namespace ironshoal {

/// Knows roughly where a texture is not clear. A renderer without a graphics card pays for every pixel that it is
/// given, and much of a building's or a mecha's rectangle is empty.
class Coverage {
public:
    Coverage() = default;
    Coverage(const Bitmap& bitmap, float density);

    struct Band {
        Rect box;
        /// Wholly opaque, as far as the filter reaches from it, so that it may be drawn without blending.
        bool solid = false;
    };

    /// Horizontal bands of `part` that together hold all of it that is not clear. All in design units.
    std::vector<Band> bandsOf(Rect part) const;

private:
    static constexpr int CELL_PIXELS = 8;

    bool anyInked(int column, int firstRow, int lastRow) const;
    bool allSolid(int column, int firstRow, int lastRow) const;

    std::vector<std::uint8_t> inked_;
    /// Of the cells whose pixels and whose neighbours' pixels are all opaque.
    std::vector<bool> solid_;
    int columns_ = 0;
    int rows_ = 0;
    float cell_ = 1;
};

/// Uploads each texture when it is first drawn, and frees it once nothing holds it any more.
class DeviceTextures {
public:
    struct Variant {
        bool grey = false;
        /// Keeps every pixel even in a small window, for an image that is shown enlarged.
        bool enlarged = false;
        /// For a stencil: the alpha above which a pixel is solid, and up to which it is clear.
        std::optional<int> threshold;

        auto operator<=>(const Variant&) const = default;
    };

    /// A part of a texture at the size in pixels at which it is being shown.
    struct ScaledCopy {
        /// A small copy lies on a shared page, a large one has a texture of its own. Neither until the renderer finds
        /// a copy worth making.
        CopyPages::Lease place;
        DeviceTexture handle;
        int framesShown = 0;
        int framesUnseen = 0; ///< Since the last picture that showed it.
        bool shownLately = false;

        bool made() const { return place || handle; }
        SDL_Texture* texture() const { return place ? place.texture() : handle.get(); }
        /// Of the copy within its texture.
        SDL_Point corner() const { return place ? SDL_Point{place.place().x, place.place().y} : SDL_Point{}; }
    };

    struct Upload {
        DeviceTexture handle; ///< Null when the file could not be decoded.
        float density = 1;
        bool opaque = false;
        Coverage coverage;
        /// By the part's corner, the copy's size and, for an image cut in nine slices, the pixels a unit at which its
        /// corners keep their size. One that a picture did not show is dropped, or after a few seconds unseen once it
        /// has been made.
        std::map<std::array<float, 5>, ScaledCopy> copies;

        /// By the part, what `bandsOf` found for it.
        std::map<std::array<float, 4>, std::vector<Coverage::Band>> bands;

        /// The bands of a part, as `Coverage::bandsOf` finds them, and the whole part for an opaque image. Kept from
        /// the first call, since a large image is drawn again at every picture.
        const std::vector<Coverage::Band>& bandsOf(Rect part);
    };

    explicit DeviceTextures(SDL_Renderer* device) : device_(device), pages_(device) {}

    /// Call before each picture. In a small window, textures of double density are kept at half their size.
    void beginFrame(float pixelsPerUnit);
    Upload& get(const Ref<Texture>& texture, Variant variant);
    CopyPages& pages() { return pages_; }

private:
    Upload upload(Texture& texture, Variant variant) const;

    SDL_Renderer* device_;
    CopyPages pages_; ///< Outlives the copies that lie on it.
    std::map<Weak<Texture>, std::map<Variant, Upload>, std::owner_less<>> uploads_;
    bool halving_ = false;
};

/// One texture that fills up with glyphs, row by row, and starts over when it is full.
///
/// The atlas is only written between pictures. Writing to a texture that the picture being drawn already uses makes
/// the device finish all that was drawn so far, which costs a frame many times over. So a glyph first met during a
/// picture is drawn from a texture of its own, and moves into the atlas before the next one.
///
/// Without a graphics card every rectangle costs the device about as much to be handed as a few hundred pixels cost
/// it to fill, and a label of ten letters with an outline is twenty of them. So a line that picture after picture
/// draws alike is then kept whole in the rows below the glyphs, and drawn as one.
class GlyphAtlas {
public:
    static constexpr Size SIZE{2048, 1280};
    /// The first row of the whole lines; the glyphs lie above it.
    static constexpr int LINES_FROM = 1024;
    /// Pictures in a row that draw a line before it is kept whole. Fewer than a cached layer waits for before it
    /// keeps a piece, so that a label has settled by then.
    static constexpr int WHOLE_AFTER_PICTURES = 8;

    struct Glyph {
        Rect pixels;  ///< In `texture`.
        Vec2 bearing; ///< From the pen to the top left corner, with y up.
        SDL_Texture* texture = nullptr;
        Size textureSize;
        int image = -1;       ///< Its coverage among `images_`, once it lies in the atlas.
        bool colored = false; ///< An emoji in its own colours, not to be tinted by the text's.
    };

    /// A glyph of a line, whose left end lies this many pixels right of the line's start.
    struct Placed {
        Glyph glyph;
        float left;
    };

    explicit GlyphAtlas(SDL_Renderer* device);

    /// Call before each picture.
    void beginFrame();
    SDL_Texture* texture() const { return texture_.get(); }
    Glyph get(const GlyphKey& key);
    /// The glyphs of a line of `style` at `density` pixels a unit, grown by `outline` units. Valid until the next call.
    std::span<const Placed> line(std::string_view text, FontStyle style, float density, float outline);
    /// A smooth disc that fills its rectangle.
    Rect disc() const { return disc_; }
    /// The parts of `texture` written since the last call, where a place given back may now hold another image.
    std::vector<SDL_Rect> takeWritten() { return std::exchange(written_, {}); }

private:
    /// A glyph of the picture being drawn, not yet in the atlas.
    struct Fresh {
        GlyphKey key;
        GlyphImage image;
        DeviceTexture texture;
    };

    /// A line as it was last laid out, kept while it is drawn. Labels are drawn at every picture, and looking up
    /// each of their glyphs again would cost more than drawing them.
    struct Line {
        std::vector<Placed> glyphs;
        int lastDrawn = 0;             ///< The picture that last drew it.
        int firstDrawn = 0;            ///< The first of the pictures in a row that have drawn it.
        std::optional<SDL_Rect> place; ///< Among the whole lines, once it is kept whole.
        /// Once it has a place: its letters as one glyph, then its emoji, which keep their own colours.
        std::vector<Placed> whole;
        bool triedWhole = false;
    };
    struct LineKey {
        std::string text;
        float pixelSize;
        float outline;
        bool bold;

        bool operator==(const LineKey&) const = default;
    };
    struct LineHash {
        std::size_t operator()(const LineKey& key) const;
    };

    void reset();
    std::optional<Rect> store(const GlyphImage& image);
    /// Draws a line's glyphs of one colour into one image among the whole lines, if there is room.
    void keepWhole(Line& line);

    SDL_Renderer* device_;
    DeviceTexture texture_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::vector<GlyphImage> images_; ///< Of the glyphs in the atlas, which whole lines are drawn from.
    ShelfPacker wholeLines_{{static_cast<int>(SIZE.w), static_cast<int>(SIZE.h) - LINES_FROM}};
    /// Only lines whose glyphs all lie in the atlas.
    std::unordered_map<LineKey, Line, LineHash> lines_;
    std::vector<Placed> laidOut_; ///< A line with glyphs not yet in the atlas.
    int picture_ = 0;
    std::vector<Fresh> fresh_;
    std::vector<SDL_Rect> written_;
    Rect disc_;
    SDL_Point pen_{};
    int rowHeight_ = 0;
};

} // namespace ironshoal
