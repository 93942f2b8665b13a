/// A panel: a box for other nodes, with an optional colour and image behind them.
#pragma once

#include "engine/Texture.h"
#include "engine/Widget.h"

namespace ironshoal {

/// Anchored at its bottom left. A touchable one swallows the touches on it.
class Layout : public Widget {
public:
    using Widget::Widget;
    /// A layer of one colour.
    Layout(Size size, Color color) : Widget(size), color_(color) {}

    /// The colour's alpha is the background's own opacity, apart from the node's.
    void setBackGroundColor(Color color) { change(color_, color); }
    Color getBackGroundColor() const { return color_; }

    /// Stretched over the box; `caps` serve an image whose sheet gives none. An empty name removes the image.
    void setBackGroundImage(std::string_view image, std::optional<Rect> caps = std::nullopt);
    const SpriteFrame& getBackGroundImage() const { return image_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    bool drawsBeyondBox() const override { return false; }

private:
    Color color_ = COLOR_BLACK.withAlpha(0);
    SpriteFrame image_;
};

} // namespace ironshoal
