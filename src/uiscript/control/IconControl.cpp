/*
 * Draws a frame as the sprite itself and the icon as its child, fitted inside the rim. Changing
 * the size or the inner scale runs the same fitting again. Two helpers turn an equipment quality
 * and a portrait name into image names.
 */
#include "uiscript/control/IconControl.h"

#include "engine/TextureCache.h"
#include "framework/Language.h"

#include <fmt/core.h>

#include <cctype>

namespace ironshoal {
namespace {

/// The share of the frame that lies inside its rim.
constexpr float INNER_SHARE = 0.86F;

constexpr int PORTRAIT_PATH_TEXT = 2;
constexpr std::string_view DEFAULT_PORTRAIT = "10001";

} // namespace

IconControl::IconControl(std::string_view icon, float innerScale)
    : Sprite(PLAIN_FRAME), icon_(add<Sprite>(icon)), innerScale_(innerScale) {
    // Named with its class because a constructor does not dispatch to overrides in derived
    // classes.
    IconControl::setSize(SIZE);
}

void IconControl::setIcon(std::string_view icon) {
    if (!icon.empty()) {
        icon_->loadTexture(icon);
    }
}

void IconControl::setInnerScale(float innerScale) {
    innerScale_ = innerScale;
    setSize(getSize());
}

void IconControl::setSize(Size size) {
    Sprite::setSize(size);
    // At 108 units the icon gets 92.88; with `MECHA_SCALE` it gets about 125 and reaches past the
    // frame.
    icon_->fitInto(size * (INNER_SHARE * innerScale_));
    icon_->setPosition(size.center());
}

std::string qualityFrame(EquipQuality quality) {
    return fmt::format("equipitem_bg_{}.png", static_cast<int>(quality));
}

std::string portraitPath(std::string_view icon) {
    // Letters, digits and underscores only, so a name cannot bring in path separators. The
    // unsigned type matters: `isalnum` is undefined for negative values.
    const bool plain =
        std::ranges::all_of(icon, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
    const std::string path = display::trans(PORTRAIT_PATH_TEXT, icon);
    return plain && SpriteFrameCache::getInstance().find(path) ? path
                                                               : display::trans(PORTRAIT_PATH_TEXT, DEFAULT_PORTRAIT);
}

} // namespace ironshoal
