/// The requests that list, buy and use items. The bag changes by push, before the reply.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/shop/Goods.h"

namespace ironshoal {

/// Screens go through `shopContainer::requestAllGoods`.
class propGetShopListConnect : public ResultConnect {
public:
    explicit propGetShopListConnect(ShopId shop);

private:
    void onSuccess(ByteBuffer& reply) override;
    void onFailure(int result, ByteBuffer& reply) override;

    ShopId shop_;
};

/// It does not book the contribution that the alliance shop takes.
struct propBuyConnect : ResultConnect {
    explicit propBuyConnect(const Goods& goods);
};

/// Buys an item and uses it at once.
struct propBuyUseConnect : ResultConnect {
    explicit propBuyUseConnect(const Goods& goods);
};

struct propUseConnect : ResultConnect {
    explicit propUseConnect(int propSid);
};

} // namespace ironshoal
