/*
 * Reads the goods of the shops, works out their prices and ties each to an award item that
 * supplies its name, icon and text. Goods takes its content from a table row and builds the item
 * on first use. HonourGoods gets its content from the data, so it builds the item while reading.
 */
#include "app/data/shop/Goods.h"

#include "app/config/GameTables.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/award/Rewards.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

#include <algorithm>
#include <cmath>

namespace ironshoal {
namespace {

RewardKind rewardKindOf(HonourGoodsType type) {
    switch (type) {
    case HonourGoodsType::Equipment: return RewardKind::Equipment;
    case HonourGoodsType::Mecha: return RewardKind::Mecha;
    default: return RewardKind::Item;
    }
}

} // namespace

// The sid is not read here: the caller has already consumed it to find the row. The level limit
// read replaces the one taken from the row.
void Goods::bytesRead(ByteBuffer& data) {
    salePrice = data.readInt();
    saleCount = data.readInt();
    hot = data.readUnsignedByte();
    saletype = data.readUnsignedByte();
    levellimit = data.readByte();
}

const Ref<AwardItem>& Goods::getContent() const {
    if (!contentObject_) {
        const auto kind = row.type == SHOP_EQUIP_TYPE ? RewardKind::Equipment : RewardKind::Item;
        contentObject_ = makeAwardItem({kind, row.content, 0});
    }
    return contentObject_;
}

int Goods::getRealPrice() const {
    const auto factor = Player::getInstance().activitybox().getService(DISCOUNT_ACTIVITY);
    // A discounted price is rounded down but never below 1: 5 at a factor of 0.5 costs 2, and 1 at
    // the same factor still costs 1. Without a factor the price is left alone.
    return factor ? std::max(1, static_cast<int>(std::floor(salePrice * *factor))) : salePrice;
}

void HonourGoods::bytesRead(ByteBuffer& data) {
    id = data.readInt();
    type = static_cast<HonourGoodsType>(data.readByte());
    content = data.readUnsignedShort();
    saleCount = data.readShort();
    levellimit = data.readByte();
    salePrice = data.readShort();
    dhonourPrice = data.readShort();
    // This needs type and content, so it comes after both are read. The result may be null, and
    // the getters that use it do not check.
    contentObject_ = makeAwardItem({rewardKindOf(type), content, 0});
}

std::string HonourGoods::getIcon() const {
    return type == HonourGoodsType::Mecha ? gameTables().mecha_config.at(content).picture : contentObject_->getIcon();
}

std::string HonourGoods::getDesc() const {
    return type == HonourGoodsType::Mecha ? "" : contentObject_->getDesc();
}

void HonourGoods::buy() const {
    // Only an item is added here, one per call.
    if (type == HonourGoodsType::Item) {
        Player::getInstance().bundle().operateProp(content, 1);
    }
}

} // namespace ironshoal
