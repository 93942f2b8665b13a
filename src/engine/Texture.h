/// Images as the scene graph knows them: whole files, and the named frames that sheets cut them into.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

/// Pixels from the top left, four bytes each: red, green, blue and alpha, the colours multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// An empty bitmap when the file cannot be decoded. Safe on any thread.
    static Bitmap load(const std::string& file);
    bool save(const std::string& file) const;

    Bitmap halved() const;
    bool opaque() const;
};

/// A PNG file. Only its header is read until something draws it.
struct Texture {
    std::string file;
    /// In design units.
    Size size;
    /// Pixels to the design unit: the file's resolution over 72 dots an inch.
    int density = 1;
    /// The pixels, between a load in the background and the renderer's taking them.
    std::optional<Bitmap> decoded;
    /// Whether a renderer has taken them.
    bool drawn = false;

    /// Null when the file is no PNG.
    static Ref<Texture> open(const std::string& file);
};

/// A part of a texture. Rectangles are in design units from the top left.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
    /// The centre that stretches, within `rect`, for an image that is drawn in nine slices.
    std::optional<Rect> caps;

    static SpriteFrame whole(Ref<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const SpriteFrame&) const = default;
    Size size() const { return rect.size(); }
};

struct Animation {
    std::vector<SpriteFrame> frames;
    /// The seconds for which each frame shows.
    double delay = 0.1;

    double duration() const { return static_cast<double>(frames.size()) * delay; }
};

} // namespace ironshoal
