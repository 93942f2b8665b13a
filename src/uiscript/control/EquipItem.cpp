/*
 * Shows a piece of equipment by combining the inherited frame and icon with a layout of marks on
 * top.
 */
#include "uiscript/control/EquipItem.h"

#include "app/data/player/Equip.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "uiscript/control/CommonTexts.h"

namespace ironshoal {

void EquipItem::init() {
    marks_ = Command::createNodeByjsonName("EquipItem");
    addChild(marks_);
    // Shows the constructor's equipment, which has to wait until `marks_` exists.
    setEquip(equip_);
}

void EquipItem::setEquip(Ref<Equip> equip) {
    equip_ = std::move(equip);
    // An empty slot hides the marks as a whole, so their old texts can stay.
    marks_->setVisible(equip_ != nullptr);
    if (!equip_) {
        setBgm(PLAIN_FRAME);
        clearIcon();
        return;
    }
    setBgm(qualityFrame(equip_->quality));
    setIcon(equip_->getIcon());
    marks_->getChild<Text>("label_level")->setString(levelText(equip_->level));
    // Enhancement 0 shows no badge.
    marks_->getChild("badge")->setVisible(equip_->enhancementLevel > 0);
    marks_->getChild<Text>("badge/label_enhancement")->setString(std::to_string(equip_->enhancementLevel));
}

} // namespace ironshoal
