/*
 * Runs the queues of orders inside buildings: mechas, refits, items and research. Only the first
 * order of a queue runs and has an end time; those behind it hold a duration and an endTime of 0
 * until startHead reaches them. enqueue checks, pays and appends, while finishHead removes the
 * first order, starts the next and delivers. The client's report, a paid speed-up and the timer
 * all end in finishHead. makeAtOnce passes the queue by and delivers directly.
 */
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/activities/Activities.h"
#include "server/buildings/Finishing.h"
#include "server/buildings/Research.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

enum OrderRequest {
    ORDER_MECHAS = 7,
    ORDER_RESEARCH = 8,
    ORDER_ITEMS = 9,
    DELETE_ORDER = 10,
    REPORT_END = 11,
    SPEED_UP = 12,
    PRODUCE_AT_ONCE = 16,
    REMOULD_AT_ONCE = 17,
};

constexpr int REMOULD_ORDER = 2;
constexpr int MOST_MECHAS = 100;
constexpr int MOST_ITEMS = 10;
// More than a byte can hold, which is why makeAtOnce reads its count as a short while the queued
// orders read a byte.
constexpr int MOST_AT_ONCE = 1000;
/// Above this level, the diamond price of one mecha is rounded before it is multiplied.
constexpr int LAST_BULK_PRICED_LEVEL = 2;

/// What one unit of something costs in a building of that kind.
const ConsumeRow& unitCost(const Context& context, BuildingKind kind, int sid) {
    const GameTables& tables = context.tables();
    // Any kind not named here is priced as research, so the caller must have settled the kind
    // first, as offering does.
    switch (kind) {
    case BUILD_CAMP: return tables.consume_config.at(tables.mecha_config.at(sid).productConsumeSid);
    case BUILD_REMAKE_CAMP: return tables.consume_config.at(tables.mecha_config.at(sid).remakeConsumeSid.value());
    case BUILD_PRODUCE: return tables.consume_config.at(tables.prop_config.at(sid).consume);
    default:
        // The row follows the level already researched: level 0 reads the first row, and level 3
        // reads the fourth, the cost of reaching level 4.
        return tables.consume_config.at(tables.technology_config.at(sid).consumeSid +
                                        numberIn(context.peek<Research>().levels, sid));
    }
}

int unitTime(const Context& context, const Building& building, int sid) {
    const int plain = unitCost(context, building.kind, sid).times;
    // Items take their plain time, with no help from VIP, research or the building's level.
    if (building.kind == BUILD_PRODUCE) {
        return plain;
    }
    const VipRow& vip = vipOf(context);
    const bool researches = building.kind == BUILD_TECHNOLOGYCENTER;
    const int mechaSpeedup = building.kind == BUILD_CAMP ? vip.machineSpeedup : vip.remouldMachineSpeedup;
    // The speed-ups are percentages. Mechas are rounded down here and once more upwards at the
    // end: 100 seconds with a speed-up of 30 become 76, and a workshop speed of 2 with a cut of
    // 0.25 makes 76 / 2 * 0.75 = 28.5, so 29. Research is rounded only at the end.
    const double seconds =
        researches ? plain / (1 + vip.technologySpeedup / 100.0) : std::floor(plain / (1 + mechaSpeedup / 100.0));
    const double cut = timeCut(context, researches ? ADD_TEC_PRODUCT : ADD_MACHINE_PRODUCT);
    return static_cast<int>(std::ceil(seconds / workshopSpeed(building.level) * (1 - cut)));
}

/// Refuses unless the slot holds a building of that kind which offers the thing.
Building& offering(Context& context, int slot, BuildingKind kind, int sid) {
    Building& building = buildingAt(context, slot);
    require(building.kind == kind);
    const auto& unlocks = context.tables().building_config.at(kind).limitproduce;
    const auto unlock = std::ranges::find(unlocks, sid, &Unlock::sid);
    require(unlock != unlocks.end(), Result::NotFound);
    // The refit camp offers what either camp does.
    const int level = kind == BUILD_REMAKE_CAMP ? context.peek<Buildings>().highestLevel(BUILD_CAMP) : building.level;
    // Needed beside the next check, because for a refit camp that one looks at the level of
    // another building. If a mecha unlocks at level 5, a refit camp of level 1 will do as long as
    // a camp has reached 5.
    require(building.level > 0, Result::NotBuilt);
    require(level >= unlock->level, Result::NotOpen);
    return building;
}

// Does nothing for an empty queue or a head that is already running, so it can be called after any
// change to the queue without moving an end time.
void startHead(Building& building, Timestamp time) {
    if (!building.orders.empty() && building.orders.front().endTime == 0) {
        building.orders.front().endTime = time + building.orders.front().duration;
    }
}

void enqueue(Context& context, int slot, BuildingKind kind, int sid, int count) {
    Building& building = offering(context, slot, kind, sid);
    require(count > 0 && count <= (kind == BUILD_PRODUCE ? MOST_ITEMS : MOST_MECHAS));
    // The running order counts too, and the same VIP limit holds for every kind of building.
    require(std::ssize(building.orders) < vipOf(context).technology, Result::OrdersFull);
    pay(context, priceOf(unitCost(context, kind, sid), count));
    // The time is fixed for the whole batch when it is ordered: 40 units of 30 seconds make 1200,
    // and later speed-ups leave it as it is. Nothing is delivered until the batch ends.
    building.orders.push_back({sid, count, unitTime(context, building, sid) * count});
    startHead(building, context.now());
    pushBuilding(context, slot);
}

void deliver(Context& context, BuildingKind kind, int sid, int count) {
    if (kind == BUILD_TECHNOLOGYCENTER) {
        // Research goes up by one level whatever the count. The level is raised before the push,
        // which reads it back from the state.
        const int level = ++context.state<Research>().levels[sid];
        pushTechnology(context, sid);
        context.announce({DeedKind::Researched, sid, level});
    } else if (kind == BUILD_PRODUCE) {
        grant(context, {.items = {{sid, count}}});
        context.announce({DeedKind::MadeItems, sid, count});
    } else {
        grant(context, {.mechas = {{sid, count}}});
        context.announce({kind == BUILD_CAMP ? DeedKind::Produced : DeedKind::Remoulded, sid, count});
    }
}

// The queue must not be empty; all three callers check that first. The order is copied because
// erasing it would leave a reference to it invalid.
void finishHead(Context& context, int slot) {
    Building& building = buildingAt(context, slot);
    const Order done = building.orders.front();
    building.orders.erase(building.orders.begin());
    // The next order starts when the last one ended, not when that was noticed. If the head ended
    // at 1000 and the timer runs at 1002, a following order of 600 seconds ends at 1600. After a
    // speed-up at 700 it starts at 700, since the old end still lies ahead.
    startHead(building, std::min(done.endTime, context.now()));
    deliver(context, building.kind, done.sid, done.count);
    pushBuilding(context, slot);
}

void orderMechas(Context& context) {
    ByteBuffer& request = context.request();
    // The fields are read one by one into locals, because C++ does not fix the order in which
    // arguments are evaluated. A single call may hold one read at most.
    const int sid = request.readUnsignedShort();
    const int count = request.readUnsignedByte();
    const int slot = request.readUnsignedByte();
    enqueue(context, slot, request.readByte() == REMOULD_ORDER ? BUILD_REMAKE_CAMP : BUILD_CAMP, sid, count);
}

void orderItems(Context& context) {
    const int sid = context.request().readUnsignedShort();
    const int count = context.request().readUnsignedByte();
    enqueue(context, context.request().readUnsignedByte(), BUILD_PRODUCE, sid, count);
}

void orderResearch(Context& context) {
    const int sid = context.request().readUnsignedShort();
    const int slot = context.request().readUnsignedByte();
    const Building& centre = offering(context, slot, BUILD_TECHNOLOGYCENTER, sid);
    const int level = numberIn(context.peek<Research>().levels, sid);
    require(level < MAX_TECHNOLOGY_LEVEL, Result::TopLevel);
    // A centre of level 5 can take a technology from 4 to 5, but no further.
    require(level < centre.level, Result::TechCentreTooLow);
    // A second order for the same technology would be priced for the same next level, as the level
    // rises only on delivery.
    require(std::ranges::count(centre.orders, sid, &Order::sid) == 0, Result::AlreadyResearching);
    enqueue(context, slot, BUILD_TECHNOLOGYCENTER, sid, 1);
}

/// The diamonds stand for the resources and the time; the mechas and items that go into the order are still needed.
void makeAtOnce(Context& context, BuildingKind kind) {
    const int sid = context.request().readUnsignedShort();
    const int count = context.request().readUnsignedShort();
    const Building& building = offering(context, context.request().readUnsignedByte(), kind, sid);
    require(count > 0 && count <= MOST_AT_ONCE);
    const ConsumeRow& cost = unitCost(context, kind, sid);
    const double worth = worthOf(cost, unitTime(context, building, sid));
    // With a worth of 2.6 for one and a count of 10, a mecha of level 2 costs 26 diamonds, but one
    // of level 3 costs 2 * 10 = 20.
    const double unit =
        context.tables().mecha_config.at(sid).level > LAST_BULK_PRICED_LEVEL ? std::floor(worth) : worth;
    Assets price = priceOf(cost, count);
    // Clears just the resources, which the diamonds already cover. Whatever else priceOf put in
    // stays to be paid.
    price.resources = {};
    price.diamonds = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(unit * count)));
    pay(context, price);
    deliver(context, kind, sid, count);
    context.announce({DeedKind::FinishedAtOnce});
}

void deleteOrder(Context& context) {
    const int slot = context.request().readUnsignedByte();
    const int position = context.request().readUnsignedByte();
    Building& building = buildingAt(context, slot);
    // Positions count from 0, and 0 is the running order.
    require(position < std::ssize(building.orders), Result::NothingRunning);
    const auto order = building.orders.begin() + position;
    // Repays the whole order, even one that is running. The order keeps no record of what was
    // paid, so the price is worked out again, and this must come before the erase, which ends the
    // iterator.
    grant(context, priceOf(unitCost(context, building.kind, order->sid), order->count));
    building.orders.erase(order);
    // Has an effect only if the head was deleted; the order behind it then starts now.
    startHead(building, context.now());
    pushBuilding(context, slot);
}

void hearOfEnd(Context& context) {
    const int slot = context.request().readUnsignedByte();
    context.onRefusal([slot](Context& context) { pushBuilding(context, slot); });
    if (const auto& orders = buildingAt(context, slot).orders; !orders.empty()) {
        // If the timer was quicker and the next order is already running, a late report is refused
        // here and the client is sent the building anew.
        require(orders.front().endTime <= context.now() + CLOCK_SLACK, Result::NotYet);
        finishHead(context, slot);
    }
}

void speedUp(Context& context) {
    const int slot = context.request().readUnsignedByte();
    const auto& orders = buildingAt(context, slot).orders;
    require(!orders.empty(), Result::NothingRunning);
    // Pays for what is left of the head alone; the orders behind it still take their full time. No
    // VIP free time is taken off here.
    pay(context, {.diamonds = speedUpPrice(orders.front().endTime - context.now())});
    context.announce({DeedKind::SpedUp});
    finishHead(context, slot);
}

Due endOfHead(const Building& building) {
    return building.orders.empty() ? std::nullopt : finishedUnasked(building.orders.front().endTime);
}

Due nextEnd(const Context& context) {
    return earliestOf(context.peek<Buildings>().bySlot, endOfHead);
}

// One order for each run, since finishHead edits the state being walked through. An order behind
// it may already be due as well, as it starts from the earlier end, and then gets the next run.
void finishOverdue(Context& context) {
    for (const auto& [slot, building] : context.peek<Buildings>().bySlot) {
        if (const Due due = endOfHead(building); due && *due <= context.now()) {
            finishHead(context, slot);
            return;
        }
    }
}

void developSample(Context& context) {
    const std::map<int, std::vector<Order>> queues{
        {BUILD_INDEX_2, {{9, 1, 4 * HOUR}, {2, 1, 3 * HOUR}}},
        {BUILD_INDEX_5, {{2, 3, 3 * HOUR}}},
        {BUILD_INDEX_7, {{10022, 40, 5 * HOUR}, {10032, 25, 4 * HOUR}}},
        {BUILD_INDEX_9, {{10012, 30, 3 * HOUR}}},
    };
    for (const auto& [slot, orders] : queues) {
        Building& building = buildingAt(context, slot);
        building.orders = orders;
        // The heads look an hour old, so the one of four hours has three left. Those behind them
        // wait with no end time.
        startHead(building, context.now() - HOUR);
    }
}

} // namespace

void addOrderRules(Rules& rules) {
    rules.on(Port::Build, ORDER_MECHAS, orderMechas);
    rules.on(Port::Build, ORDER_RESEARCH, orderResearch);
    rules.on(Port::Build, ORDER_ITEMS, orderItems);
    rules.on(Port::Build, DELETE_ORDER, deleteOrder);
    rules.on(Port::Build, REPORT_END, hearOfEnd);
    rules.on(Port::Build, SPEED_UP, speedUp);
    rules.on(Port::Build, PRODUCE_AT_ONCE, [](Context& context) { makeAtOnce(context, BUILD_CAMP); });
    rules.on(Port::Build, REMOULD_AT_ONCE, [](Context& context) { makeAtOnce(context, BUILD_REMAKE_CAMP); });
    rules.onTimer(nextEnd, finishOverdue);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
