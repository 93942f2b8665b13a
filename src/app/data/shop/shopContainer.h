/// The goods of the diamond, alliance and honour shops.
#pragma once

#include "app/data/shop/Goods.h"
#include "base/Callback.h"

#include <map>
#include <optional>
#include <vector>

namespace ironshoal {

class shopContainer : public Owner {
public:
    using HonourList = std::vector<Ref<HonourGoods>>;

    /// Forgets all goods, and asks for those of the diamond shop and, for a member, of the alliance shop.
    void requestAllGoods();
    /// Replaces the goods of one shop.
    void bytesRead(ByteBuffer& data);
    void honourShopBytesRead(ByteBuffer& data);

    /// Whether the shop's goods have arrived.
    bool hasShop(ShopId shop) const { return shops_.contains(shop); }
    /// In the order of their sids.
    std::vector<Ref<Goods>> getShopBySid(ShopId shop) const;
    /// The goods of one tab.
    std::vector<Ref<Goods>> getShops(ShopId shop, int unit) const;
    /// The goods that sell a thing, or null.
    Ref<Goods> getExactGoods(ShopId shop, int contentSid, GoodsType type = SHOP_PROP_TYPE) const;

    /// Calls back with the honour shop's goods: at once, or after fetching them; not at all if that keeps failing.
    void getHonourshopDatas(Callback<void(const HonourList&)> callback);

private:
    void requestHonourGoods(Callback<void(const HonourList&)> callback, int attemptsLeft);

    std::map<ShopId, std::map<int, Ref<Goods>>> shops_;
    std::optional<HonourList> honourshops_;
};

} // namespace ironshoal
