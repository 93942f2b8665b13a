/// Honour medals: the daily grant, promotions, and the medal shop.
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/arena/Arena.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

enum HonourRequest { DAILY_MEDALS = 1, PROMOTE, LIST_GOODS, BUY };

constexpr int MEDAL_LEVEL = 10;

// Covers the places after the previous bracket up to and including lastPlace.
struct Bracket {
    int lastPlace;
    int medals;
};

// Must stay sorted by lastPlace for the binary search in dailyMedals. Place 4 finds the bracket
// that ends at 10 and earns 60 medals; place 101 is past them all and earns UNPLACED_MEDALS.
constexpr std::array<Bracket, 5> BRACKETS{{{1, 100}, {3, 80}, {10, 60}, {30, 40}, {100, 25}}};
constexpr int UNPLACED_MEDALS = 10;

// listGoods sends these as numbers, Item as 0, Equipment as 1 and Mecha as 2, so their order is
// part of what the client reads.
enum class Ware { Item, Equipment, Mecha };

// The ware decides what kind of thing the sid refers to. The rank is the lowest that may buy;
// medals and glory together are the price of one piece.
struct HonourOffer {
    Ware ware;
    int sid;
    int rank;
    int medals;
    int glory;
};

/// An offer's id is its place here, from 1.
constexpr std::array<HonourOffer, 8> OFFERS{{
    {Ware::Item, ITEM_SKILL_MEDAL, 0, 8, 0},
    {Ware::Item, ITEM_LUCKY_COIN, 0, 10, 0},
    {Ware::Item, ITEM_LEADER_MEDAL, 1, 20, 0},
    {Ware::Item, ITEM_ENHANCEMENT_MATERIAL, 2, 15, 5},
    {Ware::Item, ITEM_EQUIP_CORE, 3, 25, 10},
    {Ware::Mecha, 10005, 4, 30, 10},
    {Ware::Equipment, 3, 6, 400, 300},
    {Ware::Equipment, 4, 9, 1200, 1000},
}};

/// By the commander's place in the honour ranking.
int dailyMedals(const Context& context) {
    const int place = honourPlaceOf(context);
    const auto bracket = std::ranges::lower_bound(BRACKETS, place, {}, &Bracket::lastPlace);
    return bracket != BRACKETS.end() ? bracket->medals : UNPLACED_MEDALS;
}

void takeDailyMedals(Context& context) {
    require(context.peek<Profile>().level >= MEDAL_LEVEL, Result::LevelTooLow);
    // Days are compared and not hours, so medals taken late on one day can be taken again early on
    // the next. A status that was never set reads 0 and so counts as long ago.
    require(dayOf(statusOf(context, STATUS_HONOUR_METAL_GET)) < dayOf(context.now()), Result::AlreadyTaken);
    const int medals = dailyMedals(context);
    context.bookedByClient([&] {
        setStatus(context, STATUS_HONOUR_METAL_GET, context.now());
        grant(context, {.items = {{ITEM_HONOUR_MEDAL, medals}}});
    });
    context.reply().writeInt(medals);
}

// Charges for promotions and shop offers alike. Glory is lowered before pushGlory runs, so that
// the push carries the new total. The price comes out of defence glory; attack glory stays as it
// is.
void payHonour(Context& context, int medals, int glory) {
    int& held = context.state<Profile>().defenceGlory;
    require(held >= glory, Result::TooLittleGlory);
    held -= glory;
    context.bookedByClient([&] {
        pay(context, {.items = {{ITEM_HONOUR_MEDAL, medals}}});
        pushGlory(context);
    });
}

void promote(Context& context) {
    Profile& profile = context.state<Profile>();
    // The rank goes up before the checks and the payment, so this relies on a refusal undoing
    // changes to the state.
    const int rank = ++profile.rank;
    // The row is one above the new rank: going from rank 0 to 1 reads row 2. Where there is no
    // such row, the commander is at the top.
    const auto& next = existing(context.tables().militaryrank_config.find(rank + 1), Result::TopLevel);
    require(profile.level >= next.playerlevel, Result::LevelTooLow);
    payHonour(context, next.medal, next.defendGlory);
    context.announce({DeedKind::RaisedRank, 0, rank});
}

void listGoods(Context& context) {
    // Buying counts no stock down, so the same figure goes out for every offer.
    constexpr int ENDLESS_STOCK = 10000;
    ByteBuffer& out = context.reply().writeByte(OFFERS.size());
    for (int id = 1; const HonourOffer& offer : OFFERS) {
        out.writeInt(id++).writeByte(static_cast<int>(offer.ware)).writeShort(offer.sid).writeShort(ENDLESS_STOCK);
        out.writeByte(offer.rank).writeShort(offer.medals).writeShort(offer.glory);
    }
}

void buy(Context& context) {
    const int id = context.request().readInt();
    // Ids start at 1: id 8 is the last offer, at index 7, while 0 and 9 are refused.
    require(id >= 1 && id <= std::ssize(OFFERS), Result::NotFound);
    const HonourOffer& offer = OFFERS.at(id - 1);
    require(context.peek<Profile>().rank >= offer.rank, Result::RankTooLow);
    payHonour(context, offer.medals, offer.glory);
    switch (offer.ware) {
    case Ware::Item: context.bookedByClient([&] { grant(context, {.items = {{offer.sid, 1}}}); }); break;
    case Ware::Equipment: grant(context, {.equipment = {offer.sid}}); break;
    case Ware::Mecha: grant(context, {.mechas = {{offer.sid, 1}}}); break;
    }
}

} // namespace

void addHonourRules(Rules& rules) {
    rules.on(Port::Honour, DAILY_MEDALS, takeDailyMedals);
    rules.on(Port::Honour, PROMOTE, promote);
    rules.on(Port::Honour, LIST_GOODS, listGoods);
    rules.on(Port::Honour, BUY, buy);
}

} // namespace ironshoal::server
