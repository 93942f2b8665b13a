/*
 * Answers the requests to list a shop's offers, to buy, to buy and use at once, and to use an item
 * already owned. Both kinds of purchase go through one sale step, which finds the offer, takes the
 * payment and hands back the goods row; the caller then decides what the buyer gets. Items used
 * from the commander's stock and items used on purchase end in the same step, so their effects
 * cannot drift apart.
 */
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/activities/Activities.h"
#include "server/alliance/Alliance.h"
#include "server/buffs/Buffs.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"
#include "server/shop/Shop.h"

namespace ironshoal::server {
namespace {

enum ShopRequest { LIST_OFFERS = 1, BUY, BUY_AND_USE };
enum ItemRequest { USE = 1 };

/// No shop runs out, and no screen shows the stock or the kind of sale.
constexpr int STOCK = 10000;
constexpr int SALE_KIND = 0;

void writeOffer(ByteBuffer& out, const Offer& offer) {
    out.writeShort(offer.sid).writeInt(offer.price).writeInt(STOCK).writeBoolean(offer.isHot);
    out.writeByte(SALE_KIND).writeByte(offer.levelLimit);
}

void listOffers(Context& context) {
    const int shop = context.request().readUnsignedShort();
    writeList(context.reply().writeShort(shop), offersOf(context, static_cast<ShopId>(shop)), writeOffer);
}

/// Gives what was paid.
int payDiamonds(Context& context, const Offer& offer) {
    // The cast cuts off the fraction, and the floor of 1 keeps a cheap offer from becoming free: a
    // price of 4 at a factor of 0.2 gives 0.8, cut to 0, and so costs 1.
    const int price = std::max(1, static_cast<int>(offer.price * activityFactor(context, DISCOUNT_ACTIVITY)));
    pay(context, {.diamonds = price});
    return price;
}

int payContribution(Context& context, const Offer& offer) {
    // Membership, alliance level and contribution are all checked before anything is deducted.
    require(existing(allianceOf(context), Result::NoAlliance).level >= offer.levelLimit, Result::LevelTooLow);
    require(statusOf(context, LEGION_CONTRIBUTION) >= offer.price, Result::TooLittleContribution);
    context.bookedByClient([&] { addToStatus(context, LEGION_CONTRIBUTION, -offer.price); });
    return offer.price;
}

/// Takes the price of the goods that the request names.
const GoodsRow& sell(Context& context) {
    // The request holds the shop first and the goods row second, and must be read in that order.
    const auto shop = static_cast<ShopId>(context.request().readUnsignedShort());
    const auto offers = offersOf(context, shop);
    const auto offer = std::ranges::find(offers, context.request().readUnsignedShort(), &Offer::sid);
    require(offer != offers.end(), Result::NotFound);
    // Anything but the diamond shop is the alliance shop here, because offersOf has already
    // refused other numbers.
    const int paid = shop == ShopId::Diamond ? payDiamonds(context, *offer) : payContribution(context, *offer);
    context.announce({DeedKind::Bought, static_cast<int>(shop), paid});
    // The row belongs to the goods table, so the reference outlives the local list of offers.
    return context.tables().goods_config.at(offer->sid);
}

/// What one of an item does, wherever it came from.
void applyItem(Context& context, int sid) {
    // Resources and items are granted together, then each buff starts for the same buffTime. The
    // caller has already taken the payment, be it the price or the item itself.
    const PropRow& item = existing(context.tables().prop_config.find(sid));
    require(item.usable);
    grant(context, {.resources = item.resources, .items = item.prop});
    for (const int buff : item.buffs) {
        startBuff(context, buff, item.buffTime);
    }
    context.announce({DeedKind::UsedItem, sid, 1});
}

void buy(Context& context) {
    const GoodsRow& goods = sell(context);
    const RewardKind kind = goods.type == GoodsType::Item ? RewardKind::Item : RewardKind::Equipment;
    grant(context, assetsOf({Reward{kind, goods.content, 1}}));
}

// The effect is applied directly; the item itself is never granted, so none has to be paid back.
void buyAndUse(Context& context) {
    const GoodsRow& goods = sell(context);
    require(goods.type == GoodsType::Item);
    applyItem(context, goods.content);
}

void useItem(Context& context) {
    const int sid = context.request().readUnsignedShort();
    // The item is its own price: one piece leaves the stock before its effects are granted.
    pay(context, {.items = {{sid, 1}}});
    applyItem(context, sid);
}

} // namespace

void addShopRules(Rules& rules) {
    rules.on(Port::Shop, LIST_OFFERS, listOffers);
    rules.on(Port::Shop, BUY, buy);
    rules.on(Port::Shop, BUY_AND_USE, buyAndUse);
    rules.on(Port::Item, USE, useItem);
}

} // namespace ironshoal::server
