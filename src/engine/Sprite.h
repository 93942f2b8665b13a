/// Nodes that show one image. An image's name is a frame's, or with a slash in it a file's resource path.
#pragma once

#include "engine/Texture.h"
#include "engine/Widget.h"

namespace ironshoal {

enum class Blend { Normal, Additive };

/// Anchored at its centre. It is as large as its image until `setSize`; from then on every image is stretched to that
/// size, in nine slices when it has cap insets.
class Sprite : public Widget {
public:
    Sprite();
    explicit Sprite(std::string_view image);
    explicit Sprite(SpriteFrame frame);

    /// An empty name shows nothing.
    void loadTexture(std::string_view image);
    void setSpriteFrame(SpriteFrame frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }
    /// The name last given to `loadTexture`.
    const std::string& getImageName() const { return image_; }

    void setSize(Size size) override;
    /// Gives the sprite this size, and shows every image as large as fits into it undistorted.
    void fitInto(Size size);
    /// The centre that stretches, from the image's top left, for an image whose sheet gives none.
    void setCapInsets(Rect caps) { change(caps_, std::optional(caps)); }

    /// Mirrors the image alone, not the children.
    void setFlippedX(bool flipped) { change(flippedX_, flipped); }
    void setFlippedY(bool flipped) { change(flippedY_, flipped); }
    bool isFlippedX() const { return flippedX_; }
    void setBlend(Blend blend) { change(blend_, blend); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    bool drawsBeyondBox() const override { return false; }

private:
    enum class Sizing { Natural, Stretched, Fitted };

    std::string image_;
    SpriteFrame frame_;
    std::optional<Rect> caps_;
    Sizing sizing_ = Sizing::Natural;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// What a sprite is called among widgets.
using ImageView = Sprite;

} // namespace ironshoal
