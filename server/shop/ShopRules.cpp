#include "server/Domains.h"

#include "server/core/Rules.h"
#include "server/shop/Shop.h"

namespace ironshoal::server {
namespace {

enum ShopRequest { LIST_OFFERS = 1 };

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

} // namespace

void addShopRules(Rules& rules) {
    rules.on(Port::Shop, LIST_OFFERS, listOffers);
}

} // namespace ironshoal::server
