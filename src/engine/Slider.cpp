/*
 * Turns the finger's horizontal place on the track into a percentage, and draws track, fill and
 * thumb from that one value. Both the first touch and later moves go through follow, which clamps
 * the value and then calls the handler, also when the value is unchanged.
 */
#include "engine/Slider.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace ironshoal {

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb)
    : track_(SpriteFrameCache::getInstance().get(track)), fill_(SpriteFrameCache::getInstance().get(fill)),
      thumb_(SpriteFrameCache::getInstance().get(thumb)) {
    setAnchorPoint(ANCHOR_CENTER);
    setSize(track_.size());
    setTouchEnabled(true);
}

// The thumb's centre can stand on either end of the track, so half a thumb is added on both sides:
// a track of 200 with a thumb of 40 answers from -20 to 220.
bool Slider::hitTest(Vec2 point) const {
    const Size reach{getSize().w + thumb_.rect.w, std::max(getSize().h, thumb_.rect.h)};
    return Rect(getSize().center() - reach.center(), reach).contains(convertToNodeSpace(point));
}

bool Slider::onTouchBegan(const Touch& touch) {
    // A list around the slider must not take the finger when it strays.
    Director::getInstance().getTouches().capture(touch.id, *this);
    follow(touch);
    return Widget::onTouchBegan(touch);
}

void Slider::onTouchMoved(const Touch& touch) {
    follow(touch);
    Widget::onTouchMoved(touch);
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getSize();
    const Vec2 knob{size.w * percent_ / 100, size.h / 2};
    renderer.drawImage(track_, {{}, size}, state);
    renderer.drawImage(fill_, {0, 0, knob.x, size.h}, state);
    renderer.drawImage(thumb_, {knob - thumb_.size().center(), thumb_.size()}, state);
}

void Slider::follow(const Touch& touch) {
    // A track without width would divide by zero.
    if (getSize().w > 0) {
        setPercent(100.0 * convertToNodeSpace(touch.location).x / getSize().w);
        changed_(percent_);
    }
}

} // namespace ironshoal
