/*
 * Shows one frame in a box whose sizing mode decides whether the box follows the image, stretches
 * it or fits it in undistorted. Setting a size changes that mode, and a new frame resizes the node
 * only while no size was given.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace ironshoal {

Sprite::Sprite() {
    setAnchorPoint(ANCHOR_CENTER);
}

Sprite::Sprite(std::string_view image) : Sprite() {
    loadTexture(image);
}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setSpriteFrame(std::move(frame));
}

void Sprite::loadTexture(std::string_view image) {
    setSpriteFrame(SpriteFrameCache::getInstance().get(image));
    image_ = image;
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    change(frame_, frame);
    if (sizing_ == Sizing::Natural) {
        // Calling the sprite's own setSize here would switch it to Stretched.
        Widget::setSize(frame_.size());
    }
}

void Sprite::setSize(Size size) {
    sizing_ = Sizing::Stretched;
    Widget::setSize(size);
}

void Sprite::fitInto(Size size) {
    setSize(size);
    // Has to follow setSize, which sets Stretched.
    sizing_ = Sizing::Fitted;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) {
        return;
    }
    const Size size = getSize();
    SpriteFrame frame = frame_;
    Rect box({}, size);
    if (sizing_ == Sizing::Fitted) {
        const Size fitted = frame.size() * std::min(size.w / frame.rect.w, size.h / frame.rect.h);
        box = {size.center() - fitted.center(), fitted};
        frame.caps.reset();
    } else if (!frame.caps) {
        frame.caps = caps_;
    }
    // Flips within the box by shifting back by its size: at a width of 100, x 30 lands on 70.
    const Transform mirror{
        {flippedX_ ? -1.0 : 1.0, 0}, {0, flippedY_ ? -1.0 : 1.0}, {flippedX_ ? size.w : 0, flippedY_ ? size.h : 0}};
    renderer.drawImage(frame, box, {state.transform * mirror, state.tint, blend_, state.grey, state.drawer});
}

} // namespace ironshoal
