/*
 * Books honour gains and payments in the `Player` once the server has agreed. Only the medal reply
 * brings its amount; promotions and purchases use the prices of the rank or goods they were built
 * with. The shop's list is left to the shop container to read.
 */
#include "app/connect/honour/HonourConnects.h"

#include "app/Presenter.h"
#include "app/data/Bounds.h"
#include "app/data/ServerTimer.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"

namespace ironshoal {
namespace {

constexpr int TEXT_BOUGHT = 2199;
constexpr int TEXT_PROMOTED = 10122;

} // namespace

GetMedalConnect::GetMedalConnect() : ResultConnect(HonourRequest::DAILY_MEDALS) {}

void GetMedalConnect::onSuccess(ByteBuffer& reply) {
    const int medals = reply.readInt();
    Player& player = Player::getInstance();
    // The time is stored whatever the amount. With 0 medals, the bag stays as it is and no award
    // is shown.
    player.setStatus(STATUS_HONOUR_METAL_GET, ServerTimer::getInstance().time());
    if (medals > 0) {
        player.bundle().operateProp(ITEM_HONOUR_MEDAL, medals);
        announceAwards({std::make_shared<propInfo>(ITEM_HONOUR_MEDAL, medals)});
    }
}

void PromotionConnect::onSuccess(ByteBuffer&) {
    Player& player = Player::getInstance();
    player.setMailitaryRankLevel(player.mailitaryRankLevel() + 1);
    // The cost comes from `next_`, a copy made with the request, so raising the rank first does
    // not alter it. The subtraction runs in double, where it cannot overflow as an integer would.
    player.setDefandGlory(saturated(static_cast<double>(player.defandGlory()) - next_.row.defendGlory));
    showToast(TEXT_PROMOTED, player.mailitaryRankLevelData().getName());
}

honourPort::MailitaryRankLevelupConnect::MailitaryRankLevelupConnect(const MilitaryRank& next)
    : PromotionConnect(HonourRequest::PROMOTE, next) {}

void honourPort::MailitaryRankLevelupConnect::onSuccess(ByteBuffer& reply) {
    // Only the medals are booked here. Without the base call below, they would be gone with no
    // rise in rank.
    Player::getInstance().bundle().operateProp(ITEM_HONOUR_MEDAL, -next_.row.medal);
    PromotionConnect::onSuccess(reply);
}

playerPort::MailitaryRankLevelupConnect::MailitaryRankLevelupConnect(const MilitaryRank& next)
    : PromotionConnect(PlayerRequest::PROMOTE, next) {}

HonourShopConnect::HonourShopConnect() : ResultConnect(HonourRequest::LIST_GOODS) {}

void HonourShopConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().shop().honourShopBytesRead(reply);
}

BuyHonourGoodsConnect::BuyHonourGoodsConnect(Ref<HonourGoods> goods)
    : ResultConnect(HonourRequest::BUY), goods_(std::move(goods)) {
    writeData().writeInt(goods_->id);
}

void BuyHonourGoodsConnect::onSuccess(ByteBuffer&) {
    Player& player = Player::getInstance();
    // Both prices are taken before `buy()` acts on the same goods.
    player.bundle().operateProp(ITEM_HONOUR_MEDAL, -goods_->getRealPrice());
    player.operateDefandGlory(-goods_->dhonourPrice);
    goods_->buy();
    showToast(TEXT_BOUGHT);
}

} // namespace ironshoal
