/*
 * Holds the goods of the shops and answers searches among them. The diamond and alliance shops are
 * requested together and stored per shop as their replies are read, while the honour shop is
 * fetched when somebody first asks for it. An absent entry means that a shop has not arrived,
 * which differs from a shop that arrived empty.
 */
#include "app/data/shop/shopContainer.h"

#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/honour/HonourConnects.h"
#include "app/connect/prop/PropConnects.h"
#include "app/data/RecordList.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

/// What follows the sid of a shop's goods: two ints and three bytes.
constexpr std::size_t GOODS_BYTES = 11;
/// Each refusal shows its toast, so a refused request is repeated only once.
constexpr int HONOUR_SHOP_ATTEMPTS = 2;

} // namespace

void shopContainer::requestAllGoods() {
    // Until the replies are read, hasShop is false and the getters return nothing. The honour shop
    // is not requested again here; the next getHonourshopDatas does that.
    shops_.clear();
    honourshops_.reset();
    ConnectManager::connect<propGetShopListConnect>(SHOP_DIAMOND_SID);
    if (Player::getInstance().isTeam()) {
        ConnectManager::connect<propGetShopListConnect>(SHOP_ALLIANCE_SID);
    }
}

void shopContainer::bytesRead(ByteBuffer& data) {
    const auto shop = static_cast<ShopId>(data.readUnsignedShort());
    // The stock is built apart and then put in place whole, so goods that the shop no longer lists
    // disappear.
    std::map<int, Ref<Goods>> stock;
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        if (const GoodsRow* row = gameTables().goods_config.find(data.readUnsignedShort())) {
            const auto goods = std::make_shared<Goods>(*row);
            goods->bytesRead(data);
            goods->setShopsid(shop);
            stock[goods->sid] = goods;
        } else {
            // Goods without a table row are skipped by their full length, 4 + 4 + 1 + 1 + 1 bytes,
            // so that the next sid is read from the right position.
            data.readBytes(GOODS_BYTES);
        }
    }
    shops_[shop] = std::move(stock);
}

void shopContainer::honourShopBytesRead(ByteBuffer& data) {
    // Goods without content are dropped because HonourGoods uses its content unchecked for the
    // name, and for the icon and text of anything but a mecha.
    honourshops_ = filterRecords(readRecords<HonourGoods>(data, data.readByte()),
                                 [](const auto& goods) { return goods->getContent() != nullptr; });
}

std::vector<Ref<Goods>> shopContainer::getShopBySid(ShopId shop) const {
    std::vector<Ref<Goods>> stock;
    if (const auto found = shops_.find(shop); found != shops_.end()) {
        for (const auto& [sid, goods] : found->second) {
            stock.push_back(goods);
        }
    }
    return stock;
}

std::vector<Ref<Goods>> shopContainer::getShops(ShopId shop, int unit) const {
    return filterRecords(getShopBySid(shop), [unit](const auto& goods) { return goods->row.unit == unit; });
}

Ref<Goods> shopContainer::getExactGoods(ShopId shop, int contentSid, GoodsType type) const {
    const auto sellers =
        filterRecords(getShopBySid(shop), [=](const auto& goods) { return goods->checkContent(contentSid, type); });
    // Several goods may sell the same thing. The one whose own sid equals contentSid is preferred,
    // otherwise the lowest sid wins: for content 12, sellers 3 and 12 give 12, but sellers 3 and 7
    // give 3.
    const auto namesake = findRecord(sellers, &Goods::sid, contentSid);
    return namesake || sellers.empty() ? namesake : sellers.front();
}

void shopContainer::getHonourshopDatas(Callback<void(const HonourList&)> callback) {
    if (honourshops_) {
        callback(*honourshops_);
    } else {
        requestHonourGoods(std::move(callback), HONOUR_SHOP_ATTEMPTS);
    }
}

void shopContainer::requestHonourGoods(Callback<void(const HonourList&)> callback, int attemptsLeft) {
    ConnectManager::connect<HonourShopConnect>(handler(this, [this, callback, attemptsLeft] {
        // The stored list tells whether the fetch worked, and an empty list counts as success.
        // With 2 attempts, the first failure asks again with 1 left, and the second ends the chain
        // without a callback.
        if (honourshops_) {
            callback(*honourshops_);
        } else if (attemptsLeft > 1 && callback) {
            requestHonourGoods(callback, attemptsLeft - 1);
        }
    }));
}

} // namespace ironshoal
