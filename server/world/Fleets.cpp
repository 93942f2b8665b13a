/*
 * Takes a fleet through its legs and tells the client of fleets and warnings. A leg is stored only
 * as a start and a duration, so what a fleet has gathered is worked out from the clock when asked.
 * Starting a leg changes just the fleet passed in; pushing it is a separate call, to be made once
 * the stored fleets hold the change.
 */
#include "server/world/Fleets.h"

#include "app/config/GameTables.h"
#include "server/core/Calendar.h"
#include "server/player/Effects.h"
#include "server/player/Profile.h"

#include <cmath>

namespace ironshoal::server {
namespace {

/// A target's code is its kind in thousands plus its richness.
constexpr int KIND_FACTOR = 1000;

constexpr int SECONDS_PER_CELL = 10;
constexpr double RICH_BONUS = 0.5;

double yieldPerMinute(const Context& context, const Fleet& fleet) {
    const IslandRow& island = context.tables().island_config.at(static_cast<int>(fleet.targetKind));
    const double plain = island.outputPerMinute(fleet.targetLevel);
    return fleet.targetStrength > 0 ? plain * (1 + RICH_BONUS) : plain;
}

void startLeg(const Context& context, Fleet& fleet, Leg leg, int duration) {
    fleet.leg = leg;
    fleet.legStart = context.now();
    fleet.legDuration = duration;
}

void writeFleet(ByteBuffer& out, const std::pair<const int, Fleet>& entry) {
    const auto& [id, fleet] = entry;
    // Kind 2 with strength 3 goes out as 2003, so a strength of 1000 or more would read as another
    // kind.
    out.writeByte(id).writeShort(static_cast<int>(fleet.targetKind) * KIND_FACTOR + fleet.targetStrength);
    writeCell(out, fleet.target).writeUTF(fleet.targetName).writeByte(fleet.targetLevel);
    out.writeByte(static_cast<int>(fleet.leg)).writeInt(fleet.legStart).writeInt(fleet.legDuration);
    writeFormation(out, fleet.stacks);
}

void writeWarning(ByteBuffer& out, const Warning& warning) {
    out.writeInt(warning.attackerId).writeByte(warning.fleetId);
    writeCell(out, warning.target);
    out.writeUTF(warning.attackerName).writeUTF(warning.targetName).writeInt(warning.arrival);
}

} // namespace

Fleet fleetBoundFor(const Context& context, const MapNode& place, Formation stacks) {
    Fleet fleet{.targetKind = place.kind,
                .targetStrength = place.strength,
                .target = place.cell,
                .targetName = place.name,
                .targetLevel = place.level,
                .stacks = std::move(stacks),
                .opponentId = place.commanderId};
    startLeg(context, fleet, Leg::Outward, marchTime(context, place.cell));
    return fleet;
}

int marchTime(const Context& context, Cell target) {
    // The two percentages add up rather than multiply: 20 and 30 give a speed of 1.5, so 30 cells
    // take 30 * 10 / 1.5 = 200 seconds.
    const double speed = 1 + vipOf(context).marchSpeedup / 100.0 + buffPercent(context, ADD_SPEED) / 100.0;
    return static_cast<int>(distance(context.peek<Home>().cell, target) * SECONDS_PER_CELL / speed);
}

std::int64_t loadOf(const Context& context, const Formation& stacks) {
    std::int64_t load = 0;
    for (const Stack& stack : stacks) {
        load += std::int64_t{context.tables().mecha_config.at(stack.sid).load} * stack.count;
    }
    return load;
}

// Counts from the start of the current leg, so the result has meaning only while the fleet
// gathers. At 30 a minute, two and a half minutes yield 75, but a load of 50 caps that at 50.
std::int64_t gatheredBy(const Context& context, const Fleet& fleet) {
    const double yield = yieldPerMinute(context, fleet) * (context.now() - fleet.legStart) / MINUTE;
    return std::min(static_cast<std::int64_t>(yield), loadOf(context, fleet.stacks));
}

void startGathering(const Context& context, Fleet& fleet) {
    const double seconds = loadOf(context, fleet.stacks) / (yieldPerMinute(context, fleet) / MINUTE);
    // Rounded up so that the fleet is full when the leg ends: a load of 100 at 70 a minute takes
    // 85.7 seconds, and after 85 only 99 would be aboard.
    startLeg(context, fleet, Leg::Gathering, static_cast<int>(std::ceil(seconds)));
}

void turnForHome(const Context& context, Fleet& fleet) {
    if (fleet.leg == Leg::Gathering) {
        // Has to come before startLeg, which overwrites the leg start that gatheredBy counts from.
        fleet.cargo[resourceOf(fleet.targetKind).value()] = gatheredBy(context, fleet);
    }
    startLeg(context, fleet, Leg::Returning, marchTime(context, fleet.target));
}

void writeFleets(ByteBuffer& out, const Fleets& fleets) {
    writeList(out, fleets.byId, writeFleet);
}

void writeWarnings(ByteBuffer& out, const Warnings& warnings) {
    writeLongList(out, warnings.all, writeWarning);
}

void pushFleet(Context& context, int id) {
    const auto& byId = context.peek<Fleets>().byId;
    // The id is looked up in the current state, so a fleet must be erased before this call for its
    // removal to be announced.
    if (const auto entry = byId.find(id); entry != byId.end()) {
        writeFleet(context.push(Push::Fleet), *entry);
    } else {
        context.push(Push::FleetRemoved).writeByte(id);
    }
}

void addWarning(Context& context, const Warning& warning) {
    context.state<Warnings>().all.push_back(warning);
    writeWarning(context.push(Push::Warning), warning);
}

void removeWarning(Context& context, int attackerId, int fleetId) {
    // Each commander numbers their own fleets, so only the attacker and the fleet id together pick
    // out a warning. The removal is pushed even if none matched.
    std::erase_if(context.state<Warnings>().all, [&](const Warning& warning) {
        return warning.attackerId == attackerId && warning.fleetId == fleetId;
    });
    context.push(Push::WarningRemoved).writeInt(attackerId).writeByte(fleetId);
}

void pushWarnings(Context& context) {
    writeWarnings(context.push(Push::Warnings), context.peek<Warnings>());
}

} // namespace ironshoal::server
