/*
 * Runs the daily sign-in and the treasure search. Signing in moves a stored day forward and grants
 * that day's awards, once a day. A search pays first and then draws from a weighted table, with a
 * stored count that guarantees the grand prize after enough searches without it. One handler
 * factory serves the single, tenfold and coin searches.
 */
#include "server/Domains.h"

#include "app/config/DailyAwards.h"
#include "app/config/GameTables.h"
#include "server/activities/Activities.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

// Port::DailyAward is shared with GiftRules.cpp, which uses request 2 for the online award.
enum DailyAwardRequest { SIGN_IN = 1 };
enum TreasureRequest { SEARCH_ONCE = 1, SEARCH_TEN_TIMES, SEARCH_FOR_COIN };

struct Treasure {
    SidCount item;
    /// Out of a hundred searches.
    int percent = 0;
    // Passed on to the client with the find; it has no effect on the draw.
    bool isRare = false;
};

constexpr Treasure GRAND_PRIZE{TREASURE_PREVIEW[0], 1, true};
// The percentages must add up to 100, as they do now: throwForTreasure takes for granted that a
// roll of 100 still lands on an entry.
constexpr Treasure TREASURES[] = {
    GRAND_PRIZE,
    {TREASURE_PREVIEW[1], 4, true},
    {TREASURE_PREVIEW[2], 8},
    {{ITEM_LEADER_MEDAL, 1}, 8},
    {{ITEM_SKILL_MEDAL, 2}, 12},
    {{ITEM_ENHANCEMENT_MATERIAL, 3}, 12},
    {{ITEM_EQUIP_CORE, 4}, 12},
    {{14, 1}, 13}, // The small supply drop.
    {{80, 1}, 10}, // The three bundles of boosts.
    {{81, 1}, 5},
    {{84, 1}, 5},
    {{200, 1}, 10}, // The bronze cargo.
};

void signIn(Context& context) {
    require(statusOf(context, DAILY_IS_SIGNED) == 0, Result::AlreadyTaken);
    const int day = nextSignDay(statusOf(context, STATUS_DAILYSIGN_COUNT));
    // A copy, because the counts are changed below and the shared table must keep its own.
    std::vector<SidCount> items = context.tables().dailysign_config.at(day).awards;
    for (SidCount& item : items) {
        // The cast drops fractions: 3 items at a factor of 1.5 become 4.
        item.count = static_cast<int>(item.count * activityFactor(context, DAILYSIGN_DOUBLEAWARD_ACTIVITY));
    }
    grant(context, {.items = items});
    // Stores the day just signed, from which nextSignDay works out the following one.
    setStatus(context, STATUS_DAILYSIGN_COUNT, day);
    setStatus(context, DAILY_IS_SIGNED, 1);
    context.announce({DeedKind::SignedIn});
    context.reply().writeByte(day);
}

const Treasure& throwForTreasure(Dice& dice) {
    int roll = dice.between(1, 100);
    // Takes each share off the roll in table order until nothing is left. A roll of 5 goes to 4
    // after the grand prize and to 0 after the second entry, which is the find; a roll of 6
    // reaches the third.
    return *std::ranges::find_if(TREASURES, [&](const Treasure& treasure) { return (roll -= treasure.percent) <= 0; });
}

Treasure findTreasure(Context& context) {
    const int searches = statusOf(context, STATUS_TREASURE_COUNT) + 1;
    // The count includes this search, so the grand prize is certain at the latest on search number
    // TREASURES_PER_GRAND_PRIZE.
    const Treasure found = searches >= TREASURES_PER_GRAND_PRIZE ? GRAND_PRIZE : throwForTreasure(context.dice());
    // A grand prize found by luck starts the count over just as a guaranteed one does.
    setStatus(context, STATUS_TREASURE_COUNT, found.item == GRAND_PRIZE.item ? 0 : searches);
    grant(context, {.items = {found.item}});
    return found;
}

void writeTreasure(ByteBuffer& out, const Treasure& treasure) {
    out.writeByte(static_cast<int>(AwardKind::Item)).writeShort(treasure.item.sid).writeShort(treasure.item.count);
    out.writeBoolean(treasure.isRare);
}

Handler search(int times, Assets price) {
    return [times, price = std::move(price)](Context& context) {
        // The price covers the whole lot, so it is paid once and not for each find.
        pay(context, price);
        std::vector<Treasure> found(times);
        // The finds are made one after another, each passing its count to the next, so the
        // guaranteed prize can fall in the middle of ten.
        std::ranges::generate(found, [&] { return findTreasure(context); });
        context.announce({.kind = DeedKind::SearchedTreasure, .amount = times});
        // Read after the searches, so that the client gets the new count.
        ByteBuffer& out = context.reply().writeByte(statusOf(context, STATUS_TREASURE_COUNT));
        // A single find is written bare and several as a list, so the client has to read the reply
        // by the request it made.
        if (times == 1) {
            writeTreasure(out, found.front());
        } else {
            writeList(out, found, writeTreasure);
        }
    };
}

void developSample(Context& context) {
    setStatus(context, STATUS_DAILYSIGN_COUNT, 2);
    setStatus(context, STATUS_TREASURE_COUNT, 12);
}

} // namespace

void addDailyAwardRules(Rules& rules) {
    rules.on(Port::DailyAward, SIGN_IN, signIn);
    rules.on(Port::Treasure, SEARCH_ONCE, search(1, {.diamonds = TREASURE_PRICE}));
    rules.on(Port::Treasure, SEARCH_TEN_TIMES, search(10, {.diamonds = TEN_TREASURES_PRICE}));
    // Draws at the same odds as a search for diamonds, and moves the same count towards the grand
    // prize.
    rules.on(Port::Treasure, SEARCH_FOR_COIN, search(1, {.items = {{ITEM_LUCKY_COIN, 1}}}));
    rules.onSample(developSample);
}

} // namespace ironshoal::server
