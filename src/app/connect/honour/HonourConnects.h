/// The requests of honour medals, military ranks and the honour shop. Each books what it gains or pays.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/player/MilitaryRank.h"
#include "base/Ref.h"

namespace ironshoal {

class HonourGoods;

/// Collects the medals of the day.
struct GetMedalConnect : ResultConnect {
    GetMedalConnect();
    void onSuccess(ByteBuffer& reply) override;
};

/// The base of the two promotions, which both cost defence glory.
class PromotionConnect : public ResultConnect {
protected:
    template <RequestType Type>
    PromotionConnect(Type type, const MilitaryRank& next) : ResultConnect(type), next_(next) {}

    void onSuccess(ByteBuffer& reply) override;

    const MilitaryRank next_;
};

namespace honourPort {

/// Promotes to the next rank, for its medals.
struct MailitaryRankLevelupConnect : PromotionConnect {
    explicit MailitaryRankLevelupConnect(const MilitaryRank& next);
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace honourPort

namespace playerPort {

/// The promotion that is paid in attack glory instead of medals. No rank of the table asks for any.
struct MailitaryRankLevelupConnect : PromotionConnect {
    explicit MailitaryRankLevelupConnect(const MilitaryRank& next);
};

} // namespace playerPort

using honourPort::MailitaryRankLevelupConnect;

/// Screens go through `shopContainer::getHonourshopDatas`.
struct HonourShopConnect : ResultConnect {
    HonourShopConnect();
    void onSuccess(ByteBuffer& reply) override;
};

class BuyHonourGoodsConnect : public ResultConnect {
public:
    explicit BuyHonourGoodsConnect(Ref<HonourGoods> goods);

private:
    void onSuccess(ByteBuffer& reply) override;

    Ref<HonourGoods> goods_;
};

} // namespace ironshoal
