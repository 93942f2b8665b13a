/*
 * Draws one offer and its two numbers, but doesn't remember the choice. The picker keeps the count
 * and the selection, and calls updateCount(), selectItem() and reduction() to have them shown.
 */
#include "uiscript/control/army/armyTeamItem.h"

#include "app/data/player/Player.h"
#include "app/data/player/macheInfo.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "uiscript/control/army/macheImage.h"

namespace ironshoal {

void armyTeamItem::init() {
    Layout::init();
    Command::loadLayout(*this, "armyTeamItem");
    mount<macheImage>("bgimg/portrait", data_->sid);
    getChild<Text>("nameLabel")->setString(data_->getName());
    reduction();
}

int armyTeamItem::getTroopsMaxCount() const {
    // Both the stock and the player's troop limit bound a slot.
    return std::min(data_->getCount(), Player::getInstance().troopsCount());
}

void armyTeamItem::updateCount(int chosen) {
    // Counts from the whole stock, not from the slot's limit: with 900 on offer and a limit of
    // 500, choosing 500 still leaves 400 here.
    getChild<Text>("surplus/surplusLabel")->setString(std::to_string(data_->getCount() - chosen));
    getChild<Text>("countBg/countLabel")->setString(std::to_string(chosen));
}

void armyTeamItem::reduction() {
    updateCount(0);
    showSelected(false);
}

void armyTeamItem::showSelected(bool selected) {
    getChild<Layout>("bgimg")->setBackGroundImage(selected ? "army_bg2.png" : "army_bg7.png");
    getChild<Text>("nameLabel")->setColor(selected ? COLOR_WHITE : COLOR_ACID_BLUE);
    getChild("countBg")->setVisible(selected);
}

} // namespace ironshoal
