/*
 * Changes what a commander holds and writes it out for the client. `pay` and `grant` share `move`,
 * which handles each kind of asset in turn, and `moved` does the arithmetic and the refusals for
 * all of them. Resources, diamonds, items and mechas are stored first and then pushed as new
 * totals, not as differences. Experience and equipment have no way back, so `grant` alone deals
 * with them. The `assetsOf` functions and `priceOf` turn table rows into the `Assets` that these
 * two take.
 */
#include "server/player/Assets.h"

#include "app/config/GameTables.h"
#include "server/army/Army.h"
#include "server/equipment/Equipment.h"
#include "server/player/Energy.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

/// Just under what the wire's ints hold.
constexpr std::int64_t MAX_AMOUNT = 2'000'000'000;
// Only told to the client, in `writeBag`. What `moveItem` holds a count to is `MAX_AMOUNT`.
constexpr int BAG_CAPACITY = 999;

// The values are the signs by which `moved` multiplies.
enum Direction { TAKE = -1, GIVE = 1 };

// With 100 held, taking 30 gives 70, and taking 101 is refused with `whenShort`. Giving stops at
// `MAX_AMOUNT` and the excess is lost, which also lets callers cast the result to int. A negative
// amount is refused, or a price could add and a reward could take.
std::int64_t moved(std::int64_t held, std::int64_t amount, Direction direction, Result whenShort) {
    require(amount >= 0);
    require(direction == GIVE || amount <= held, whenShort);
    return std::min(held + direction * amount, MAX_AMOUNT);
}

// The codes stand in the order of `Resource`, whose values count from 1. A value outside the list
// makes `at` throw.
Result shortageOf(Resource resource) {
    constexpr std::array CODES{Result::NoCoin, Result::NoMetal, Result::NoOil, Result::NoTitanium, Result::NoUranium};
    return CODES.at(static_cast<std::size_t>(resource) - 1);
}

void moveResources(Context& context, const ResourceAmounts& amounts, Direction direction) {
    if (amounts.empty()) {
        return;
    }
    auto& held = context.state<Purse>().resources;
    // Resources with an amount of 0 pass through unchanged. The push waits until all are done, so
    // that the client gets one set of totals.
    for (const Resource resource : ALL_RESOURCES) {
        held[resource] = moved(held[resource], amounts[resource], direction, shortageOf(resource));
    }
    pushResources(context);
}

void moveDiamonds(Context& context, std::int64_t amount, Direction direction) {
    // Tests for 0 and not for more than 0, so that a negative amount still reaches `moved` and is
    // refused.
    if (amount != 0) {
        auto& held = context.state<Purse>().diamonds;
        held = moved(held, amount, direction, Result::NoDiamonds);
        context.push(Push::Diamonds).writeInt(held);
    }
}

void moveItem(Context& context, SidCount item, Direction direction) {
    // Coin listed among the items goes to the purse and never into the bag.
    if (item.sid == ITEM_COIN) {
        moveResources(context, {.coin = item.count}, direction);
        return;
    }
    require(context.tables().prop_config.contains(item.sid), Result::NotFound);
    Tally& items = context.state<Bag>().items;
    const auto count = static_cast<int>(moved(numberIn(items, item.sid), item.count, direction, Result::NoItems));
    setNumber(items, item.sid, count);
    context.push(Push::Item).writeShort(item.sid).writeInt(count);
}

void moveMechas(Context& context, SidCount mechas, Direction direction) {
    require(context.tables().mecha_config.contains(mechas.sid), Result::NotFound);
    Tally& home = context.state<Army>().home;
    const auto count = static_cast<int>(moved(numberIn(home, mechas.sid), mechas.count, direction, Result::NoMechas));
    setNumber(home, mechas.sid, count);
    context.push(Push::Troop).writeShort(mechas.sid).writeInt(count);
}

void move(Context& context, const Assets& assets, Direction direction) {
    moveResources(context, assets.resources, direction);
    moveDiamonds(context, assets.diamonds, direction);
    if (assets.energy != 0) {
        // Only reads the points here; `setEnergy` makes the change.
        const auto points = moved(context.peek<Energy>().points, assets.energy, direction, Result::NoEnergy);
        setEnergy(context, static_cast<int>(points));
    }
    for (const SidCount item : assets.items) {
        moveItem(context, item, direction);
    }
    for (const SidCount mechas : assets.mechas) {
        moveMechas(context, mechas, direction);
    }
}

void add(Assets& assets, const Reward& reward) {
    // Entries with a sid, and energy, count in int. Experience, resources and diamonds below add
    // the count as it came.
    const SidCount counted{reward.sid, static_cast<int>(reward.count)};
    switch (reward.ptype) {
    case RewardKind::Experience: assets.experience += reward.count; break;
    case RewardKind::Coin: assets.resources.coin += reward.count; break;
    case RewardKind::Metal: assets.resources.metail += reward.count; break;
    case RewardKind::Oil: assets.resources.oil += reward.count; break;
    case RewardKind::Titanium: assets.resources.ti += reward.count; break;
    case RewardKind::Uranium: assets.resources.ura += reward.count; break;
    case RewardKind::Diamond: assets.diamonds += reward.count; break;
    case RewardKind::Energy: assets.energy += counted.count; break;
    case RewardKind::Mecha: assets.mechas.push_back(counted); break;
    case RewardKind::Item: assets.items.push_back(counted); break;
    // Each piece is an entry of its own: a sid of 5 with a count of 3 adds 5, 5, 5.
    case RewardKind::Equipment: assets.equipment.insert(assets.equipment.end(), counted.count, reward.sid); break;
    }
}

// `writeSidAndCount` takes an entry of a `Tally`; this lets it write a `SidCount` too.
void writeCounted(ByteBuffer& out, SidCount entry) {
    writeSidAndCount(out, {entry.sid, entry.count});
}

} // namespace

void pay(Context& context, const Assets& price) {
    // The order within `move` decides the code when several things are short: resources, diamonds,
    // energy, items, mechas. The deed is announced after it, so a refused price announces nothing.
    move(context, price, TAKE);
    if (price.diamonds > 0) {
        context.announce({.kind = DeedKind::SpentDiamonds, .amount = price.diamonds});
    }
}

void grant(Context& context, const Assets& reward) {
    move(context, reward, GIVE);
    // One announcement for each entry, so the same sid listed twice is announced twice.
    for (const SidCount mechas : reward.mechas) {
        context.announce({DeedKind::GainedMechas, mechas.sid, mechas.count});
    }
    if (reward.experience > 0) {
        gainExperience(context, reward.experience);
    }
    for (const int sid : reward.equipment) {
        pushNewPieces(context, {addPiece(context, sid)});
    }
}

Assets priceOf(const ConsumeRow& row, int count) {
    Assets price{.resources = row.cost * count};
    // Extra needs grow with the count as the main cost does: a `basecount` of 2 for 3 units makes
    // 6. Any type but `Item` is taken as mechas.
    for (const ExtraCost& extra : row.append) {
        (extra.type == ExtraCostKind::Item ? price.items : price.mechas)
            .push_back({extra.sid, extra.basecount * count});
    }
    return price;
}

Assets assetsOf(const std::vector<Reward>& rewards) {
    Assets assets;
    for (const Reward& reward : rewards) {
        add(assets, reward);
    }
    return assets;
}

Assets assetsOf(const TaskAward& award) {
    // The names differ on the two sides: `power` is energy, `props` are items. Diamonds and
    // equipment stay empty.
    return {.resources = award.resources,
            .energy = award.power,
            .items = award.props,
            .mechas = award.mecha,
            .experience = award.exp};
}

void pushResources(Context& context) {
    const ResourceAmounts& held = context.peek<Purse>().resources;
    context.push(Push::Coin).writeInt(held.coin);
    context.push(Push::Resources).writeInt(held.metail).writeInt(held.oil).writeInt(held.ti).writeInt(held.ura);
}

void writeResources(ByteBuffer& out, const ResourceAmounts& amounts) {
    for (const Resource resource : ALL_RESOURCES) {
        out.writeInt(amounts[resource]);
    }
}

void writeBag(ByteBuffer& out, const Bag& bag) {
    writeLongList(out.writeShort(BAG_CAPACITY), bag.items, writeSidAndCount);
}

void writeAward(ByteBuffer& out, const Assets& award) {
    std::vector<SidCount> items = award.items;
    // The layout has no field that shows coin rightly, so coin goes in as the first item.
    if (award.resources.coin > 0) {
        items.insert(items.begin(), {ITEM_COIN, static_cast<int>(award.resources.coin)});
    }
    // The second field is meant for diamonds, but the client shows it as coin. The third it drops.
    out.writeInt(award.experience).writeInt(0).writeInt(0);
    writeList(out, items, writeCounted);
    writeList(out, award.mechas, writeCounted);
    writeList(out, award.equipment, [](ByteBuffer& out, int sid) { out.writeShort(sid); });
}

} // namespace ironshoal::server
