/*
 * Paints a panel's colour first and its image over it, each only when there is one.
 */
#include "engine/Layout.h"

#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace ironshoal {

void Layout::setBackGroundImage(std::string_view image, std::optional<Rect> caps) {
    // This is a copy, so caps filled in here stay with this panel.
    SpriteFrame frame = SpriteFrameCache::getInstance().get(image);
    if (!frame.caps) {
        frame.caps = caps;
    }
    change(image_, frame);
}

void Layout::draw(Renderer& renderer, const DrawState& state) {
    const Rect box({}, getSize());
    if (color_.a > 0) {
        renderer.fill(box, color_, state);
    }
    if (image_) {
        renderer.drawImage(image_, box, state);
    }
}

} // namespace ironshoal
