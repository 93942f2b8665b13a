/*
 * Founds a new commander's base, sells further build queues and fills in a developed base as a
 * sample. Founding gives each city slot of the table its entry. The sample looks such entries up
 * to raise their levels, so it needs a founded base.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/buildings/Buildings.h"
#include "server/buildings/Research.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

enum BuildRequest { BUY_QUEUE = 18 };

/// The client counts the new queue itself; nothing pushes the number.
void buyQueue(Context& context) {
    int& queues = context.state<Buildings>().queues;
    // Depends on the queues already owned, and is empty when no further one is for sale.
    const auto price = buildQueuePrice(queues);
    require(price.has_value(), Result::NoMoreQueues);
    // If the default were 2 and the VIP allowance 4, buying would stop at 4. An allowance below
    // the default does not lower the limit.
    require(queues < std::max(vipOf(context).buil, DEFAULT_BUILD_QUEUES), Result::VipTooLow);
    pay(context, {.diamonds = *price});
    ++queues;
}

void foundBase(Context& context) {
    auto& buildings = context.state<Buildings>();
    buildings.queues = DEFAULT_BUILD_QUEUES;
    for (const CitySlot& slot : context.tables().citybuild_config.citySlots) {
        buildings.bySlot[slot.slot] = {slot.sid, context.tables().building_config.at(slot.sid).level};
    }
    // Has to follow the loop, since the lookup throws for a slot without an entry.
    buildings.bySlot.at(BUILD_INDEX_0).level = 1;
    // The item factory has no place in the city at which it could be built.
    buildings.bySlot.at(BUILD_INDEX_5).level = 1;
}

void developSample(Context& context) {
    constexpr int CENTRE_LEVEL = 22;
    constexpr int EMPTY_PLOT = 22;
    auto& buildings = context.state<Buildings>();
    buildings.queues = 3;
    const Tally levels{{BUILD_INDEX_0, CENTRE_LEVEL}, {BUILD_INDEX_1, 18}, {BUILD_INDEX_2, 17}, {BUILD_INDEX_3, 19},
                       {BUILD_INDEX_4, 15},           {BUILD_INDEX_7, 22}, {BUILD_INDEX_8, 16}, {BUILD_INDEX_9, 14}};
    for (const auto& [slot, level] : levels) {
        buildings.bySlot.at(slot).level = level;
    }
    for (const ProductionPlot& plot : context.tables().citybuild_config.plots) {
        if (plot.openLevel <= CENTRE_LEVEL && plot.slot != EMPTY_PLOT) {
            // The slot number spreads the kinds: with 4 sids, slot 13 takes index 1. Plots that
            // open later stand lower: opening at 10 gives level 16, at 22 level 12.
            buildings.bySlot[plot.slot] = {plot.sids.at(plot.slot % plot.sids.size()), 19 - plot.openLevel / 3};
        }
    }
    context.state<Research>().levels = {{1, 12},  {2, 11},  {3, 9},  {4, 8},  {5, 5},  {6, 4}, {9, 14},
                                        {10, 13}, {11, 12}, {12, 7}, {13, 6}, {16, 8}, {17, 5}};
}

} // namespace

void addBuildingRules(Rules& rules) {
    rules.on(Port::Build, BUY_QUEUE, buyQueue);
    rules.onNewCommander(foundBase);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
