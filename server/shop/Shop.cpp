/*
 * Builds the list of offers for a shop from the goods table, afresh on each call. One pass over
 * the table splits its rows between the two shops by their unit, and each row then becomes an
 * offer with a price from the tables written here. Both shops price items through the same list;
 * only the alliance shop prices equipment, by its quality.
 */
#include "server/shop/Shop.h"

#include "app/config/GameTables.h"
#include "server/core/Tally.h"

namespace ironshoal::server {
namespace {

/// The goods table gives this tab to what the diamond shop does not show.
constexpr int ALLIANCE_UNIT = 4;

int diamondPrice(int item) {
    const Tally prices{{1, 8},   {2, 8},   {3, 8},   {4, 10},  {5, 10},  {6, 10},  {7, 15},   {8, 15},
                       {9, 12},  {10, 12}, {11, 12}, {12, 12}, {13, 98}, {14, 20}, {15, 160}, {16, 1280},
                       {17, 88}, {18, 28}, {19, 10}, {20, 60}, {21, 98}, {22, 40}, {23, 32},  {24, 80},
                       {25, 25}, {26, 65}, {27, 25}, {28, 65}, {29, 25}, {30, 65}, {31, 32},  {32, 80},
                       {41, 10}, {42, 5},  {93, 48}, {94, 22}, {98, 4},  {99, 36}, {101, 12}, {102, 55}};
    return prices.at(item);
}

// The level limit keeps its default of 0, so a diamond offer asks for no alliance level.
Offer diamondOffer(const GoodsRow& goods) {
    constexpr std::array HOT_ITEMS{13, 15, 18, 22, 93};
    return {.sid = goods.sid,
            .price = diamondPrice(goods.content),
            .isHot = std::ranges::count(HOT_ITEMS, goods.content) > 0};
}

Offer allianceOffer(const GameTables& tables, const GoodsRow& goods) {
    if (goods.type == GoodsType::Item) {
        return {.sid = goods.sid, .price = diamondPrice(goods.content), .levelLimit = 1};
    }
    // Both arrays are indexed by quality - 1, so they must stay equally long. Equipment of quality
    // 3 reads index 2: price 120, alliance level 3.
    constexpr std::array PRICES{20, 50, 120, 400, 1500};
    constexpr std::array LEVELS{1, 2, 3, 6, 12};
    const int quality = tables.equip_config.at(goods.content).quality;
    return {.sid = goods.sid, .price = PRICES.at(quality - 1), .levelLimit = LEVELS.at(quality - 1)};
}

} // namespace

std::vector<Offer> offersOf(const Context& context, ShopId shop) {
    require(shop == ShopId::Diamond || shop == ShopId::Alliance, Result::NoSuchShop);
    std::vector<Offer> offers;
    for (const GoodsRow& goods : context.tables().goods_config) {
        // Comparing the two truths puts a row of the alliance unit in the alliance shop only, and
        // a row of any other unit in the diamond shop only.
        if ((goods.unit == ALLIANCE_UNIT) == (shop == ShopId::Alliance)) {
            offers.push_back(shop == ShopId::Alliance ? allianceOffer(context.tables(), goods) : diamondOffer(goods));
        }
    }
    return offers;
}

} // namespace ironshoal::server
