/*
 * Raises an enhancement line by one level, at the server first and then in the local data.
 */
#include "app/connect/enchance/EnchanceConnects.h"

#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/skill/Enhancement.h"

namespace ironshoal {

MechaEnchanceLevelupConnect::MechaEnchanceLevelupConnect(Ref<Enhancement> line)
    : ResultConnect(EnhanceRequest::RAISE_LINE), line_(std::move(line)) {
    writeData().writeShort(line_->sid).writeByte(line_->level + 1);
}

void MechaEnchanceLevelupConnect::onSuccess(ByteBuffer&) {
    // The cost is taken while the line still has its old level. Without one, neither bag nor level
    // changes.
    if (const auto cost = line_->getCost()) {
        Player::getInstance().bundle().operateProp(ITEM_ENHANCEMENT_MATERIAL, -*cost);
        line_->setLevel(line_->level + 1);
    }
}

} // namespace ironshoal
