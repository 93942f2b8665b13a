/*
 * Takes a commander's fleets from departure to return. A request to send stores a fleet in Fleets
 * and leaves a warning with a human opponent. After that endLeg moves the fleet on, whether the
 * timer, a speed-up or a recall calls it, and the fleet's current leg decides what happens. A won
 * island leads to gathering, everything else leads home, and a fleet without stacks is erased.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "server/buffs/Buffs.h"
#include "server/core/Rules.h"
#include "server/player/Profile.h"
#include "server/world/Assault.h"

namespace ironshoal::server {
namespace {

// These numbers arrive in requests, so an entry put in the middle would renumber those after it.
enum Request { SEND = 1, SPEED_UP, RECALL };

std::vector<SidCount> asList(const Formation& stacks) {
    std::vector<SidCount> mechas;
    for (const auto& [sid, count] : mechasIn(stacks)) {
        mechas.push_back({sid, count});
    }
    return mechas;
}

// Takes the lowest free id, counting from 1: with 1 and 3 in use the new fleet becomes 2. Ids of
// erased fleets are therefore given out again. The fleet is stored before pushFleet, which gets
// only the id.
int addFleet(Context& context, Fleet fleet) {
    auto& fleets = context.state<Fleets>().byId;
    int id = 1;
    while (fleets.contains(id)) {
        ++id;
    }
    fleets[id] = std::move(fleet);
    pushFleet(context, id);
    return id;
}

void send(Context& context) {
    const auto place = nodeAt(context, readCell(context));
    const Formation stacks = readFormation(context);
    require(place.has_value(), Result::NothingThere);
    require(!stacks.empty(), Result::BadFormation);
    const auto& fleets = context.peek<Fleets>().byId;
    // Returning fleets count too. With a limit of 3, a send passes while two fleets are out and is
    // refused while three are.
    require(std::ssize(fleets) < vipOf(context).pve, Result::NoMoreFleets);
    for (const auto& [id, other] : fleets) {
        // One fleet at a time may be bound for a cell or gathering there. A fleet already on its
        // way back from it does not block another.
        require(other.leg == Leg::Returning || other.target != place->cell, Result::FleetAlreadySent);
    }
    Fleet fleet = fleetBoundFor(context, *place, stacks);
    fleet.opponentId = guardOf(context, *place).commanderId;
    require(!isFriendly(context, fleet.opponentId), Result::TargetFriendly);
    require(!place->isShielded, Result::TargetShielded);

    // The mechas are taken only after all the checks, so a refused request costs nothing.
    pay(context, {.mechas = asList(stacks)});
    if (place->kind == IslandKind::Base) {
        // Attacking a base costs the sender their own peace shield; a march to an island leaves it
        // up.
        endBuff(context, BUFF_PEACE_SHIELD);
    }
    const int id = addFleet(context, fleet);
    // The warning is kept with the opponent under the sender's id and the fleet's id, the same
    // pair by which arrive removes it. That is why the fleet must have its id first.
    if (Context& opponent = context.as(fleet.opponentId); opponent.isHuman()) {
        addWarning(opponent,
                   {context.id(), id, fleet.target, context.peek<Profile>().name, fleet.targetName, fleet.legEnd()});
    }
}

// Judges the target as it is on arrival, since it may have changed during the march. A base must
// still belong to the commander it was sent against. An island may have changed hands, and then
// its present guard decides whether it is protected. Returns nothing if the fight can take place.
std::optional<ReportKind> obstacleAt(const Context& context, const Fleet& fleet, const std::optional<MapNode>& place) {
    if (!place || (fleet.targetKind == IslandKind::Base && place->commanderId != fleet.opponentId)) {
        return ReportKind::TargetGone;
    }
    if (place->isShielded || isFriendly(context, guardOf(context, *place).commanderId)) {
        return ReportKind::TargetProtected;
    }
    return std::nullopt;
}

void arrive(Context& context, int id, Fleet& fleet) {
    // Comes before the early return below, so the warning also goes when there is no fight. It is
    // looked up with the opponent noted at departure, even if somebody else holds the island by
    // now.
    if (Context& opponent = context.as(fleet.opponentId); opponent.isHuman()) {
        removeWarning(opponent, context.id(), id);
    }
    const auto place = nodeAt(context, fleet.target);
    if (const auto obstacle = obstacleAt(context, fleet, place)) {
        reportNoFight(context, *obstacle, fleet);
        turnForHome(context, fleet);
        return;
    }
    // playOut works out the fight and settle books it. In between, the fleet is cut down to its
    // survivors and takes over the loot.
    const Assault assault = playOut(context, fleet.stacks, *place);
    fleet.stacks = assault.fight.left.survivors();
    fleet.cargo = assault.report.loot;
    settle(context, assault);
    if (assault.fight.leftWon && place->kind != IslandKind::Base) {
        startGathering(context, fleet);
    } else {
        // A fleet that lost everybody passes through here too; endLeg then finds its stacks empty
        // and erases it.
        turnForHome(context, fleet);
    }
}

/// Whoever is coming for the island will no longer find this fleet there.
void leaveIsland(Context& context, Fleet& fleet) {
    // Walks a copy, because removeWarning changes the list that is being read.
    for (const Warning& warning : std::vector(context.peek<Warnings>().all)) {
        if (warning.target == fleet.target) {
            removeWarning(context, warning.attackerId, warning.fleetId);
        }
    }
    turnForHome(context, fleet);
}

void unload(Context& context, Fleet& fleet) {
    // Emptying the stacks while they go back to the army is also what tells endLeg that this fleet
    // is finished.
    for (const Stack& stack : std::exchange(fleet.stacks, {})) {
        context.state<Army>().home[stack.sid] += stack.count;
        pushTroop(context, stack.sid);
    }
    grant(context, {.resources = fleet.cargo});
    const DeedKind deed = fleet.targetKind == IslandKind::Base ? DeedKind::Plundered : DeedKind::Gathered;
    for (const Resource resource : ALL_RESOURCES) {
        // Resources that the fleet did not bring are not announced.
        if (fleet.cargo[resource] > 0) {
            context.announce({deed, static_cast<int>(resource), fleet.cargo[resource]});
        }
    }
}

// Ends the current leg at once, whatever time is left on it. The id must exist, as at() throws
// otherwise.
void endLeg(Context& context, int id) {
    auto& fleets = context.state<Fleets>().byId;
    Fleet& fleet = fleets.at(id);
    switch (fleet.leg) {
    case Leg::Outward: arrive(context, id, fleet); break;
    case Leg::Gathering: leaveIsland(context, fleet); break;
    case Leg::Returning: unload(context, fleet); break;
    }
    if (fleet.stacks.empty()) {
        // The reference to the fleet is dead from here on, so pushFleet below works from the id
        // and also runs for a fleet that is gone.
        fleets.erase(id);
    }
    pushFleet(context, id);
}

Due nextLegEnd(const Context& context) {
    return earliestOf(context.peek<Fleets>().byId, &Fleet::legEnd);
}

// Needs at least one fleet, because the result of the search is dereferenced unchecked; nextLegEnd
// looks at the same map. If two legs end together, one is handled per call and the other remains
// the earliest.
void endDueLeg(Context& context) {
    const auto legEnd = [](const auto& entry) { return entry.second.legEnd(); };
    endLeg(context, std::ranges::min_element(context.peek<Fleets>().byId, {}, legEnd)->first);
}

int readFleetId(Context& context) {
    const int id = context.request().readUnsignedByte();
    require(context.peek<Fleets>().byId.contains(id), Result::NotFound);
    return id;
}

void speedUp(Context& context) {
    const int id = readFleetId(context);
    const Fleet& fleet = context.peek<Fleets>().byId.at(id);
    require(fleet.leg != Leg::Gathering);
    // Rounds up, so a started unit costs a whole diamond: if one diamond bought 60 seconds, 61
    // seconds left would cost 2.
    pay(context, {.diamonds = (fleet.legEnd() - context.now() + SECONDS_PER_DIAMOND - 1) / SECONDS_PER_DIAMOND});
    endLeg(context, id);
    context.announce({DeedKind::SpedUp});
}

void recall(Context& context) {
    const int id = readFleetId(context);
    require(context.peek<Fleets>().byId.at(id).leg == Leg::Gathering);
    // Ends the gathering just as the timer would, so the warnings for the island are cleared as
    // well.
    endLeg(context, id);
}

/// One report of each kind. Nothing of the fights is booked.
void postSampleReports(Context& context) {
    const Formation& stacks = context.peek<Army>().defence;
    const int level = context.peek<Profile>().level;
    const auto baseOfLevel = [&](int least, int most) {
        return nearestPlace(context, [&](const MapNode& place) {
            return place.kind == IslandKind::Base && place.level >= least && place.level <= most;
        });
    };
    // For a commander of level 40 this looks for a base of level 20 to 30, and the next line for
    // one of level 60 or more.
    const MapNode weaker = baseOfLevel(level / 2, level * 3 / 4);
    const MapNode stronger = baseOfLevel(level * 3 / 2, MAX_PLAER_LEVEL);
    const MapNode island = nearestPlace(context, [&](const MapNode& place) {
        return place.kind != IslandKind::Base && place.level >= level / 2 && place.level <= level;
    });
    reportNoFight(context, ReportKind::TargetGone, fleetBoundFor(context, weaker, stacks));
    reportNoFight(context, ReportKind::TargetProtected, fleetBoundFor(context, stronger, stacks));
    // This fight is played from the rival's side against the commander's own base, but the report
    // goes to the commander.
    Context& raider = context.as(stronger.commanderId);
    postReport(context, playOut(raider, guardOf(context, stronger).stacks, baseOf(context, context.id())).report);
    postReport(context, playOut(context, stacks, island).report);
    postReport(context, playOut(context, stacks, weaker).report);
}

/// One gathers for hours nearby, and one has a long way to go.
void sendSampleFleets(Context& context) {
    constexpr int FAR = 120;
    constexpr int HIGHEST_LEVEL = 12;
    const auto freeIsland = [&](IslandKind kind, int leastDistance) {
        return nearestFreeIsland(context, kind, HIGHEST_LEVEL, leastDistance);
    };
    Fleet gatherer = fleetBoundFor(context, freeIsland(IslandKind::Metal, 3), {{10003, 110, 0}, {10013, 100, 1}});
    startGathering(context, gatherer);
    // Moves the start back by a quarter of the leg, so a gathering of 4 hours looks an hour old.
    // It has to happen before addFleet stores and pushes the fleet.
    gatherer.legStart -= gatherer.legDuration / 4;
    addFleet(context, gatherer);
    addFleet(context, fleetBoundFor(context, freeIsland(IslandKind::Oil, FAR),
                                    {{10003, 100, 0}, {10012, 100, 1}, {10022, 90, 4}}));
}

} // namespace

void addMarchRules(Rules& rules) {
    rules.on(Port::March, SEND, send);
    rules.on(Port::March, SPEED_UP, speedUp);
    rules.on(Port::March, RECALL, recall);
    rules.onTimer(nextLegEnd, endDueLeg);
    rules.onSample(postSampleReports);
    rules.onSample(sendSampleFleets);
    keepIslandsClaimed(rules);
}

} // namespace ironshoal::server
