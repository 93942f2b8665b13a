/*
 * Draws a string by cutting one cell for each char out of an image strip, and sizes the node by
 * the string's length.
 */
#include "engine/TextAtlas.h"

#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace ironshoal {

TextAtlas::TextAtlas(std::string_view string, std::string_view image, Size cell, char first)
    : strip_(SpriteFrameCache::getInstance().get(image)), cell_(cell), first_(first) {
    setAnchorPoint(ANCHOR_CENTER);
    setString(string);
}

void TextAtlas::setString(std::string_view string) {
    change(string_, std::string(string));
    setSize({cell_.w * static_cast<float>(string_.size()), cell_.h});
}

void TextAtlas::draw(Renderer& renderer, const DrawState& state) {
    Vec2 pen;
    for (const char character : string_) {
        const float left = static_cast<float>(character - first_) * cell_.w;
        // With cells 20 wide and '0' first, '7' is cut at 140. Characters outside the strip are
        // skipped, but the pen still moves on, so the others keep their places.
        if (strip_ && left >= 0 && left + cell_.w <= strip_.rect.w) {
            renderer.drawImage({strip_.texture, {strip_.rect.origin() + Vec2(left, 0), cell_}}, {pen, cell_}, state);
        }
        pen.x += cell_.w;
    }
}

} // namespace ironshoal
