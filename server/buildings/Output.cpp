/*
 * Works out how much of each resource the buildings yield and can hold, and adds the yield to the
 * commander's purse in whole minutes. bookOutput runs as time passes and moves bookedUntil on by
 * exactly the minutes it has paid out. The two refresh requests book nothing themselves and just
 * push the resources.
 */
#include "server/buildings/Output.h"

#include "app/config/GameTables.h"
#include "server/Domains.h"
#include "server/buildings/Buildings.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Effects.h"

namespace ironshoal::server {
namespace {

constexpr int REFRESH_ON_RESOURCE_PORT = 1;
constexpr int REFRESH_ON_BUILD_PORT = 13;
constexpr int MINUTES_PER_HOUR = HOUR / MINUTE;

struct Harvest {
    static constexpr auto KIND = "harvest";
    Timestamp bookedUntil = 0;
    /// The fractions of a unit that are left over.
    std::map<Resource, double> crumbs;
    STORED_FIELDS(bookedUntil, crumbs)
};

/// The sum of a column of the cost rows that belong to the levels of the buildings of a kind.
double sumOver(const Context& context, BuildingKind kind, auto column) {
    const int firstRow = context.tables().building_config.at(kind).consumeSid;
    double sum = 0;
    for (const auto& [slot, building] : context.peek<Buildings>().bySlot) {
        if (building.kind == kind && building.level > 0) {
            // The row of the level already reached, so level 1 reads the first row itself.
            sum += static_cast<double>(context.tables().consume_config.at(firstRow + building.level - 1).*column);
        }
    }
    return sum;
}

/// The base centre counts for every resource.
double sumFor(const Context& context, Resource resource, auto column) {
    return sumOver(context, sourceBuilding(resource), column) + sumOver(context, BUILD_BASECENTER, column);
}

void bookOutput(Context& context) {
    const Timestamp minutes = (context.now() - context.peek<Harvest>().bookedUntil) / MINUTE;
    if (minutes <= 0) {
        return;
    }
    auto& harvest = context.state<Harvest>();
    // Moves by whole minutes rather than to now: after 150 seconds, two minutes are booked and the
    // other 30 seconds count next time.
    harvest.bookedUntil += minutes * MINUTE;
    ResourceAmounts yield;
    for (const Resource resource : ALL_RESOURCES) {
        double& crumbs = harvest.crumbs[resource];
        // At 100 an hour, one minute makes 1.67: 1 is paid and 0.67 kept, so the next minute makes
        // 2.33 and pays 2.
        const double made = crumbs + outputPerHour(context, resource) * static_cast<double>(minutes) / MINUTES_PER_HOUR;
        const double room =
            capacityOf(context, resource) - static_cast<double>(context.peek<Purse>().resources[resource]);
        crumbs = made - std::floor(made);
        // Room is negative when the purse holds more than the capacity; the yield is then 0 and
        // nothing is taken away. What does not fit is lost, as the crumbs keep just the fraction.
        yield[resource] = static_cast<std::int64_t>(std::max(0.0, std::min(made, room)));
        if (yield[resource] > 0) {
            context.announce({DeedKind::Yielded, static_cast<int>(resource), yield[resource]});
        }
    }
    grant(context, {.resources = yield});
}

} // namespace

double outputPerHour(const Context& context, Resource resource) {
    const EffectType effect = outputEffect(sourceBuilding(resource));
    const double base = MINUTES_PER_HOUR * sumFor(context, resource, &ConsumeRow::produce);
    const double earned = researchBonus(context, effect) + campaignBonus(context, effect);
    // The bonuses add up on the base and do not multiply each other: 600 with 0.1 earned and a
    // buff of 20 percent gives 600 + 60 + 120 = 780.
    return base + (base * earned + base * buffPercent(context, effect) / 100);
}

double capacityOf(const Context& context, Resource resource) {
    const double own = sumFor(context, resource, &ConsumeRow::capacity);
    return own * (1 + researchBonus(context, ADD_CAPACITY)) + protectedAmount(context);
}

double protectedAmount(const Context& context) {
    return sumOver(context, BUILD_WAREHOUSE, &ConsumeRow::capacity) * (1 + researchBonus(context, ADD_CAPACITY));
}

void addOutputRules(Rules& rules) {
    rules.on(Port::Resources, REFRESH_ON_RESOURCE_PORT, pushResources);
    rules.on(Port::Build, REFRESH_ON_BUILD_PORT, pushResources);
    rules.onElapse(bookOutput);
    // Without this, the first booking would pay for all the time since timestamp 0.
    rules.onNewCommander([](Context& context) { context.state<Harvest>().bookedUntil = context.now(); });
}

} // namespace ironshoal::server
