#include "app/connect/prop/PropConnects.h"

#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace ironshoal {

propGetShopListConnect::propGetShopListConnect(ShopId shop)
    : ResultConnect(Port::SHOP_PROP, 1, Wait::NotShowLoading), shop_(shop) {
    writeData().writeShort(static_cast<int>(shop));
}

void propGetShopListConnect::onSuccess(ByteBuffer& reply) {
    Player::getInstance().shop().bytesRead(reply);
}

void propGetShopListConnect::onFailure(int result, ByteBuffer&) {
    ASSERT(fmt::format("<propGetShopListConnect>:shop {} was refused with {}", static_cast<int>(shop_), result),
           DEBUG_WARN);
}

propBuyConnect::propBuyConnect(const Goods& goods) : ResultConnect(Port::SHOP_PROP, 2) {
    writeData().writeShort(static_cast<int>(goods.shopsid)).writeShort(goods.sid);
}

propBuyUseConnect::propBuyUseConnect(const Goods& goods) : ResultConnect(Port::SHOP_PROP, 3) {
    writeData().writeShort(static_cast<int>(goods.shopsid)).writeShort(goods.sid);
}

propUseConnect::propUseConnect(int propSid) : ResultConnect(Port::PROP, 1) {
    writeData().writeShort(propSid);
}

} // namespace ironshoal
