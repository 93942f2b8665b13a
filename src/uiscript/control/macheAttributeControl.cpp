/*
 * Fills a chip with an attribute's icon, name and value, and with the bonus in a second colour if
 * there is one. Everything is set once in `init` from the constructor's arguments, so a new value
 * needs a new chip.
 */
#include "uiscript/control/macheAttributeControl.h"

#include "app/config/IconFolders.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/mComponent/richColorLabel.h"

#include <cmath>

namespace ironshoal {
namespace {

constexpr float VALUE_FONT_SIZE = 26;

struct AttributeLook {
    int nameText;
    const char* icon;
};

AttributeLook lookOf(MechaAttribute kind, int attackType) {
    constexpr std::array ATTACK_ICONS{"Atype_jiqiang_icon.png", "Atype_huopao_icon.png", "attacktype_jiguang_icon.png",
                                      "attacktype_daodan_icon.png"};
    switch (kind) {
    case MechaAttribute::Attack:
        // Types count from 1, so type 1 takes the first icon. The default 0 becomes -1, which
        // wraps to a huge unsigned number and is held to the last icon, as is a type above 4.
        return {2072, ATTACK_ICONS[std::min(static_cast<std::size_t>(attackType - 1), ATTACK_ICONS.size() - 1)]};
    case MechaAttribute::HitRate: return {2229, "techno_jingzhun_icon.png"};
    case MechaAttribute::CriticalHit: return {2230, "skill_baoji_icon.png"};
    case MechaAttribute::Life: return {2228, "jijia_life_icon.png"};
    case MechaAttribute::Dodge: return {2231, "skill_ganrao_icon.png"};
    case MechaAttribute::Tenacity: return {2232, "skill_jianren_icon.png"};
    case MechaAttribute::CriticalDamage: return {1324, "skill_jianren_icon.png"};
    case MechaAttribute::CriticalReduction: break;
    }
    return {1325, "skill_jianren_icon.png"};
}

} // namespace

void macheAttributeControl::init() {
    Command::loadLayout(*this, side_ == Side::Left ? "macheAttributeLeft" : "macheAttributeRight");
    const auto [nameText, icon] = lookOf(kind_, attackType_);
    getChild<Sprite>("icon")->loadTexture(iconPath(icon));
    getChild<Text>("label_name")->setString(display::trans(nameText));

    const auto value = create<richColorLabel>(std::vector{COLOR_WHITE, COLOR_GRASS_GREEN}, VALUE_FONT_SIZE);
    value->setStringByIndex(TextArgument(value_).text, 1);
    if (bonus_ > 0) {
        // The bonus is cut, not rounded, to two decimals: 12.349 becomes 1234 and then 12.34.
        value->setStringByIndex("+" + TextArgument(std::floor(bonus_ * 100) * 0.01).text, 2);
    }
    const auto slot = getChild("value");
    value->setAnchorPoint(side_ == Side::Left ? ANCHOR_CENTER_LEFT : ANCHOR_CENTER_RIGHT);
    // The scale is taken after both texts are set, since they decide the width. A value 150 wide
    // in a slot of 120 shrinks to 0.8; a shorter one keeps its size.
    value->setScale(std::min(1.0F, slot->getSize().w / value->getSize().w));
    slot->enclose(value);
}

} // namespace ironshoal
