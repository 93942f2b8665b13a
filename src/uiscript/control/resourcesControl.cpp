/*
 * Shows a price as an icon and an amount. The constructor just stores the two values; init loads
 * the layout and then passes them to setData, which fills the children.
 */
#include "uiscript/control/resourcesControl.h"

#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"

namespace ironshoal {

std::string_view currencyIcon(RewardKind ptype) {
    switch (ptype) {
    case RewardKind::Diamond: return "resources_icon_gems.png";
    case RewardKind::Metal: return "resources_icon_iron.png";
    case RewardKind::Oil: return "resources_icon_gas.png";
    case RewardKind::Titanium: return "resources_icon_si.png";
    case RewardKind::Uranium: return "resources_icon_uranium.png";
    // Coins, and any kind without a case above, get the coin icon.
    default: return "resources_icon_coins.png";
    }
}

void resourcesControl::init() {
    Layout::init();
    Command::loadLayout(*this, "resourcesControl");
    setData(ptype_, count_);
}

// Needs the children that init loads, so it can be called from outside only after that.
void resourcesControl::setData(RewardKind ptype, int count) {
    constexpr int TEXT_FREE = 2411;
    ptype_ = ptype;
    count_ = count;
    getChild<Sprite>("icon")->loadTexture(currencyIcon(ptype));
    getChild<Text>("label_count")->setString(count == 0 ? display::trans(TEXT_FREE) : moneyFormat(count));
}

} // namespace ironshoal
