/*
 * Raises, cancels, removes and finishes a commander's buildings, on request or when a timer falls
 * due. A construction is no object of its own: it is a building whose endTime is above 0, and its
 * level goes up only when finish runs. A request first picks and checks its slot, then pays, and
 * then either begin sets an end time or buyLevel goes straight to finish. The end comes by the
 * client's report, by a paid speed-up or by the timer, and these all meet in finish. That calls
 * fillQueues, so the end of one construction can begin the next.
 */
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/activities/Activities.h"
#include "server/buffs/Buffs.h"
#include "server/buildings/Finishing.h"
#include "server/player/Assets.h"
#include "server/player/Effects.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

// These numbers share Port::Build with the orders and with the resource refresh, which use 7 to
// 13, 16 and 17, so a new request needs a number free in all three places.
enum ConstructionRequest {
    BUILD = 1,
    UPGRADE = 2,
    CANCEL = 3,
    PULL_DOWN = 4,
    REPORT_END = 5,
    SPEED_UP = 6,
    BUILD_AT_ONCE = 14,
    UPGRADE_AT_ONCE = 15,
    SWITCH_AUTO_BUILD = 19,
};

struct AutoBuild {
    static constexpr auto KIND = "autobuild";
    /// When it next looks for something that has become affordable.
    Timestamp nextLook = 0;
    STORED_FIELDS(nextLook)
};

const BuildingRow& rowOf(const Context& context, const Building& building) {
    return context.tables().building_config.at(building.kind);
}

// The row that leads out of the present level: with a consumeSid of 500, a building of level 3
// reads row 503, which holds the cost of level 4. At the top level there is no such row to rely
// on, so check obstacleOf first.
const ConsumeRow& nextLevelOf(const Context& context, const Building& building) {
    return context.tables().consume_config.at(rowOf(context, building).consumeSid + building.level);
}

// Research divides the time, then the cut shortens what is left, and the result is rounded up. A
// row of 600 seconds with a bonus of 0.25 and a cut of 0.25 gives 600 / 1.25 * 0.75 = 360.
int buildTime(const Context& context, const Building& building) {
    const double speed = 1 + researchBonus(context, ADD_BUILD);
    return static_cast<int>(
        std::ceil(nextLevelOf(context, building).times / speed * (1 - timeCut(context, ADD_BUILD))));
}

// Busy queues are counted from the end times, so there is no counter to keep in step. Setting
// endTime back to 0 is what frees a queue.
bool hasFreeQueue(const Buildings& buildings) {
    return std::ranges::count_if(buildings.bySlot, [](const auto& entry) { return entry.second.endTime > 0; }) <
           buildings.queues;
}

/// Why a building cannot rise, queues and costs aside.
Result obstacleOf(const Context& context, const Building& building) {
    const BuildingRow& row = rowOf(context, building);
    if (building.level >= row.maxlevel || row.consumeSid == 0) {
        return Result::TopLevel;
    }
    if (building.endTime > 0) {
        return Result::UnderConstruction;
    }
    // The centre is exempt, or it could never rise above itself. With a centre of level 5, a
    // building of level 4 may still rise to 5, but one of level 5 may not go on to 6.
    const bool capped =
        building.kind != BUILD_BASECENTER && building.level >= context.peek<Buildings>().levelAt(BUILD_INDEX_0);
    return capped ? Result::CentreTooLow : Result::Ok;
}

Building& risingBuilding(Context& context, int slot) {
    Building& building = buildingAt(context, slot);
    const Result obstacle = obstacleOf(context, building);
    require(obstacle == Result::Ok, obstacle);
    return building;
}

Building& buildingSite(Context& context, int slot) {
    Building& building = buildingAt(context, slot);
    require(building.endTime > 0, Result::NothingRunning);
    return building;
}

/// Reads a slot and a kind, and puts a building of level 0 on a plot that is empty.
int readNewSite(Context& context) {
    const int slot = context.request().readUnsignedByte();
    const auto kind = static_cast<BuildingKind>(context.request().readUnsignedShort());
    const CityPlan& plan = context.tables().citybuild_config;
    auto& buildings = context.state<Buildings>();
    int openLevel = 0;
    // A production plot takes only the kinds in its own list, while a city slot is looked up just
    // for the centre level that opens it.
    if (const ProductionPlot* plot = plan.findPlot(slot)) {
        require(std::ranges::count(plot->sids, kind) > 0);
        openLevel = plot->openLevel;
    } else {
        openLevel = existing(plan.findCitySlot(slot)).openLevel;
    }
    require(buildings.levelAt(BUILD_INDEX_0) >= openLevel, Result::CentreTooLow);
    // An entry that is already there is left as it is, and the next check decides. A site of the
    // same kind at level 0 passes, such as one left in a city slot by a cancelled construction. A
    // refusal takes a newly added entry back with the rollback.
    const Building& building = buildings.bySlot.try_emplace(slot, Building{kind}).first->second;
    require(building.kind == kind && building.level == 0, Result::SiteTaken);
    return slot;
}

// Keeps sites of level 0 out of the upgrade requests; they go through readNewSite, which also
// checks the plot and its opening level.
int readBuiltSlot(Context& context) {
    const int slot = context.request().readUnsignedByte();
    require(context.peek<Buildings>().levelAt(slot) > 0, Result::NotFound);
    return slot;
}

// The price and the time are both read from the row of the present level, which stays unchanged
// until finish. That is what lets cancel find the same row again.
void begin(Context& context, int slot) {
    Building& building = risingBuilding(context, slot);
    require(hasFreeQueue(context.peek<Buildings>()), Result::QueuesBusy);
    pay(context, priceOf(nextLevelOf(context, building)));
    building.duration = buildTime(context, building);
    building.endTime = context.now() + building.duration;
    pushBuilding(context, slot);
}

bool buildsAutomatically(const Context& context) {
    return hasBuff(context, BUFF_AUTO_BUILD) && statusOf(context, STATUS_AUTOBUILD_SWITCH) == 1;
}

/// The lowest building that can rise and be paid for.
std::optional<int> nextInLine(const Context& context) {
    const auto& buildings = context.peek<Buildings>();
    // Rows that ask for anything beyond resources are passed over, so automatic building never
    // spends such extras.
    const auto isAffordable = [&](const ConsumeRow& row) {
        const ResourceAmounts& owned = context.peek<Purse>().resources;
        return row.append.empty() &&
               std::ranges::all_of(ALL_RESOURCES, [&](Resource each) { return owned[each] >= row.cost[each]; });
    };
    std::optional<int> lowest;
    for (const auto& [slot, building] : buildings.bySlot) {
        // Sites of level 0 are skipped, so the first level has to be asked for. The comparison is
        // strict: among equal levels, the building met first wins.
        if (building.level > 0 && (!lowest || building.level < buildings.levelAt(*lowest)) &&
            obstacleOf(context, building) == Result::Ok && isAffordable(nextLevelOf(context, building))) {
            lowest = slot;
        }
    }
    return lowest;
}

void fillQueues(Context& context) {
    if (!buildsAutomatically(context)) {
        return;
    }
    // Moved on before anything is tried, so that the timer waits another minute even when nothing
    // can be afforded. Otherwise the look would stay due.
    context.state<AutoBuild>().nextLook = context.now() + MINUTE;
    // The choice is made anew after each start, because begin has spent resources and marked that
    // building as busy. Each turn also takes up a queue, so the loop ends.
    for (auto slot = nextInLine(context); slot && hasFreeQueue(context.peek<Buildings>()); slot = nextInLine(context)) {
        begin(context, *slot);
    }
}

void finish(Context& context, int slot) {
    Building& building = buildingAt(context, slot);
    ++building.level;
    // Cleared before fillQueues runs, so that the queue just freed can be used again at once, even
    // by this same building.
    building.endTime = 0;
    building.duration = 0;
    pushBuilding(context, slot);
    context.announce({DeedKind::Built, building.kind, building.level});
    fillQueues(context);
}

// Needs no free queue, since the building never gets an end time. The VIP's free time comes off
// before the time is priced. The price is rounded down but is at least one diamond: 12.7 becomes
// 12, and 0.4 becomes 1.
void buyLevel(Context& context, int slot) {
    const Building& building = risingBuilding(context, slot);
    const double price =
        worthOf(nextLevelOf(context, building), buildTime(context, building) - vipOf(context).freetime);
    pay(context, {.diamonds = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(price)))});
    context.announce({DeedKind::FinishedAtOnce});
    finish(context, slot);
}

void cancel(Context& context) {
    const int slot = context.request().readUnsignedByte();
    Building& building = buildingSite(context, slot);
    // Gives back the full price, however long the work has run.
    grant(context, priceOf(nextLevelOf(context, building)));
    building.endTime = 0;
    building.duration = 0;
    // An empty production plot can take another kind, so its entry goes. A city slot keeps its
    // building at level 0. After the erase, the reference to the building must not be used.
    if (building.level == 0 && context.tables().citybuild_config.findPlot(slot)) {
        context.state<Buildings>().bySlot.erase(slot);
    }
    pushBuilding(context, slot);
}

void pullDown(Context& context) {
    const int slot = context.request().readUnsignedByte();
    const Building& building = buildingAt(context, slot);
    require(rowOf(context, building).resetType == 0);
    require(building.endTime == 0, Result::UnderConstruction);
    context.state<Buildings>().bySlot.erase(slot);
    pushBuilding(context, slot);
}

void hearOfEnd(Context& context) {
    const int slot = context.request().readUnsignedByte();
    // Registered before anything can refuse, so that a client which reports too early, or for an
    // empty slot, is sent the slot's state again.
    context.onRefusal([slot](Context& context) { pushBuilding(context, slot); });
    // An end time of 0 means that the end was already dealt with, perhaps by the timer, so a late
    // report succeeds and changes nothing. With an end at 1000, a report is taken from 998 on.
    if (const Timestamp end = buildingAt(context, slot).endTime; end > 0) {
        require(end <= context.now() + CLOCK_SLACK, Result::NotYet);
        finish(context, slot);
    }
}

void speedUp(Context& context) {
    const int slot = context.request().readUnsignedByte();
    // Read before finish clears it. With 600 seconds left and 300 of them free, the price is (300
    // - 2) / 120, rounded up to 3 diamonds. It is 0 once the free time covers the rest.
    const Timestamp left = buildingSite(context, slot).endTime - context.now();
    pay(context, {.diamonds = speedUpPrice(left - vipOf(context).freetime)});
    context.announce({DeedKind::SpedUp});
    finish(context, slot);
}

void switchAutoBuild(Context& context) {
    require(hasBuff(context, BUFF_AUTO_BUILD), Result::NotOpen);
    setStatus(context, STATUS_AUTOBUILD_SWITCH, buildsAutomatically(context) ? 0 : 1);
    // When just switched on, this starts building at once instead of waiting for the timer; when
    // switched off, it returns without doing anything.
    fillQueues(context);
}

Due nextEnd(const Context& context) {
    return earliestOf(context.peek<Buildings>().bySlot,
                      [](const Building& building) { return finishedUnasked(building.endTime); });
}

// Finishes one building and stops, because finish changes the state that is being walked through.
// Others that are due get a run of their own.
void finishOverdue(Context& context) {
    for (const auto& [slot, building] : context.peek<Buildings>().bySlot) {
        if (const Due due = finishedUnasked(building.endTime); due && *due <= context.now()) {
            finish(context, slot);
            return;
        }
    }
}

Due nextLook(const Context& context) {
    if (!buildsAutomatically(context)) {
        return std::nullopt;
    }
    // The buff's start is the lower bound, so a nextLook of 0, or one left from an earlier buff,
    // does not place the look before the buff began.
    return std::max(context.peek<AutoBuild>().nextLook, context.peek<Buffs>().running.at(BUFF_AUTO_BUILD).start);
}

void developSample(Context& context) {
    constexpr int FIELD = 16;
    for (const int slot : {BUILD_INDEX_4, FIELD}) {
        Building& building = buildingAt(context, slot);
        building.duration = buildTime(context, building);
        // Looks as if begun ten minutes ago: a duration of an hour leaves 50 minutes. Neither cost
        // nor queues are checked.
        building.endTime = context.now() + building.duration - 10 * MINUTE;
    }
}

} // namespace

void addConstructionRules(Rules& rules) {
    rules.on(Port::Build, BUILD, [](Context& context) { begin(context, readNewSite(context)); });
    rules.on(Port::Build, UPGRADE, [](Context& context) { begin(context, readBuiltSlot(context)); });
    rules.on(Port::Build, BUILD_AT_ONCE, [](Context& context) { buyLevel(context, readNewSite(context)); });
    rules.on(Port::Build, UPGRADE_AT_ONCE, [](Context& context) { buyLevel(context, readBuiltSlot(context)); });
    rules.on(Port::Build, CANCEL, cancel);
    rules.on(Port::Build, PULL_DOWN, pullDown);
    rules.on(Port::Build, REPORT_END, hearOfEnd);
    rules.on(Port::Build, SPEED_UP, speedUp);
    rules.on(Port::Build, SWITCH_AUTO_BUILD, switchAutoBuild);
    rules.onTimer(nextEnd, finishOverdue);
    rules.onTimer(nextLook, fillQueues);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
