/*
 * Sends the requests for listing, buying and using items. Only the listing handles its reply here,
 * by passing the offers to the player's shop container; the others just write what is bought or
 * used.
 */
#include "app/connect/prop/PropConnects.h"

#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace ironshoal {

propGetShopListConnect::propGetShopListConnect(ShopId shop)
    : ResultConnect(ShopRequest::LIST_OFFERS, Wait::NotShowLoading), shop_(shop) {
    writeData().writeShort(static_cast<int>(shop));
}

void propGetShopListConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().shop().bytesRead(reply);
}

// This override reports the refusal in a message with shop and code; `shop_` is kept for that
// alone.
void propGetShopListConnect::onFailure(int result, ByteBuffer&) {
    ASSERT(fmt::format("<propGetShopListConnect>:shop {} was refused with {}", static_cast<int>(shop_), result),
           DEBUG_WARN);
}

propBuyConnect::propBuyConnect(const Goods& goods) : ResultConnect(ShopRequest::BUY) {
    writeData().writeShort(static_cast<int>(goods.shopsid)).writeShort(goods.sid);
}

// The body matches that of `propBuyConnect`; the request type alone adds the use.
propBuyUseConnect::propBuyUseConnect(const Goods& goods) : ResultConnect(ShopRequest::BUY_AND_USE) {
    writeData().writeShort(static_cast<int>(goods.shopsid)).writeShort(goods.sid);
}

propUseConnect::propUseConnect(int propSid) : ResultConnect(PropRequest::USE) {
    writeData().writeShort(propSid);
}

} // namespace ironshoal
