/*
 * Resolves an attack in two steps: playOut finds the guard, simulates the fight and draws up one
 * report, and settle books the result. Losses, glory and loot are all taken from that report, so
 * both sides are settled with the same figures. The attacker is the left side of the fight
 * throughout. A person's side gets its damaged mechas, glory, deeds and mail booked, while the
 * computer's commanders only lose stock. Settling should follow before the guard changes, since it
 * expects a gathering fleet to be there still.
 */
#include "server/world/Assault.h"

#include "server/activities/Activities.h"
#include "server/alliance/Alliance.h"
#include "server/army/Spoils.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

/// Of each resource that a base leaves exposed.
constexpr double PLUNDER_SHARE = 0.3;
/// For beating an equal; one more or less for each level of difference.
constexpr int EVEN_GLORY = 10;
constexpr int EXPERIENCE_PER_SQUARED_LEVEL = 3;

ReportParty partyOf(const Context& context, int commanderId) {
    const MapNode base = baseOf(context, commanderId);
    return {commanderId, base.name, allianceNameOf(context.as(commanderId)), base.cell};
}

int gloryOf(const Side& winner, const Side& loser) {
    // A level 20 winner gets 15 for beating level 25. Beating level 10 at level 40 would give -20
    // and is raised to 1, and beating level 30 at level 5 would give 35 and is cut to 20.
    return std::clamp(EVEN_GLORY + loser.level - winner.level, 1, 2 * EVEN_GLORY);
}

/// The same share of each resource, as far as the load goes.
ResourceAmounts plunder(ResourceAmounts stock, std::int64_t load) {
    // Starts at 1 so that an empty stock does not divide by zero.
    double total = 1;
    for (const Resource resource : ALL_RESOURCES) {
        total += stock[resource];
    }
    for (const Resource resource : ALL_RESOURCES) {
        // With 9'999 in stock, a load of 1'000 takes a tenth of each resource, while a load of
        // 5'000 would allow half and is held to PLUNDER_SHARE. The cast rounds down, so the loot
        // never exceeds the load.
        stock[resource] = static_cast<std::int64_t>(stock[resource] * std::min(PLUNDER_SHARE, load / total));
    }
    return stock;
}

Report reportOf(const Context& attacker, const MapNode& place, const Guard& guard, const Fight& fight) {
    const bool isBase = place.kind == IslandKind::Base;
    const ReportParty island{.name = place.name, .cell = place.cell};
    // A commanderId of 0 means that no commander guards the place, and the island itself then
    // stands as the defender.
    const ReportParty defender = guard.commanderId != 0 ? partyOf(attacker, guard.commanderId) : island;
    Report report{.kind = isBase ? ReportKind::BaseBattle : ReportKind::IslandBattle,
                  .place = isBase ? defender : island,
                  .attacker = partyOf(attacker, attacker.id()),
                  .defender = defender,
                  .attackerWon = fight.leftWon};
    report.attacker.losses = fight.left.losses();
    report.defender.losses = fight.right.losses();
    // Glory goes to the winner alone, and only where a commander was on guard. Beating a plain
    // garrison, or losing to one, brings none.
    if (guard.commanderId != 0 && fight.leftWon) {
        report.attacker.glory = gloryOf(fight.left, fight.right);
    } else if (guard.commanderId != 0) {
        report.defender.glory = gloryOf(fight.right, fight.left);
    }
    if (fight.leftWon && isBase) {
        // Only the mechas that survived carry loot. A beaten base gives loot and a beaten island
        // an award, never both.
        report.loot = plunder(exposedStock(attacker.as(place.commanderId)), loadOf(attacker, fight.left.survivors()));
    } else if (fight.leftWon) {
        // At level 10 the experience is 3 * 10 * 10 = 300.
        report.award = Assets{.items = salvageFrom(attacker, place.level),
                              .experience = EXPERIENCE_PER_SQUARED_LEVEL * place.level * place.level};
    }
    if (!fight.rounds.empty()) {
        ByteBuffer replay;
        writeReplay(replay, fight);
        report.replay = replay.bytes();
    }
    return report;
}

// The member pointer selects which total grows, attack or defence, and today names the matching
// daily count.
void gainGlory(Context& context, int Profile::*total, DailyKey today, int amount) {
    if (amount > 0) {
        context.state<Profile>().*total += amount;
        addToStatus(context, today, amount);
        pushGlory(context);
        context.announce({.kind = DeedKind::GainedGlory, .amount = amount});
    }
}

void settleAttacker(Context& context, const Assault& assault) {
    const Report& report = assault.report;
    const int kind = static_cast<int>(assault.place.kind);
    addDamaged(context, report.attacker.losses);
    gainGlory(context, &Profile::attackGlory, DAILY_ATTACK_GLORY, report.attacker.glory);
    if (report.award) {
        grant(context, *report.award);
    }
    postReport(context, report);
    // Announced whatever the outcome, while WonAttack below needs a victory.
    context.announce({DeedKind::Attacked, kind});
    context.announce({.kind = DeedKind::DestroyedMechas, .amount = sumOf(report.defender.losses)});
    if (report.attackerWon) {
        context.announce({DeedKind::WonAttack, kind, assault.place.level});
    }
}

/// A fleet that holds its island gathers on, until those that are left are full.
void settleGatherer(Context& context, int fleetId, const Fight& fight) {
    addDamaged(context, fight.right.losses());
    auto& fleets = context.state<Fleets>().byId;
    if (fight.leftWon) {
        fleets.erase(fleetId);
    } else {
        Fleet& fleet = fleets.at(fleetId);
        // Saved before startGathering sets up the leg anew for the smaller fleet, so that the time
        // already spent still counts.
        const Timestamp since = fleet.legStart;
        fleet.stacks = fight.right.survivors();
        startGathering(context, fleet);
        // The new leg may be shorter than the time already spent. With since 1'000, now 5'000 and
        // a duration of 3'000, the start becomes 2'000 and the leg ends just now, not in the past.
        // With a duration of 6'000 the old start stays.
        fleet.legStart = std::max(since, context.now() - fleet.legDuration);
    }
    // Goes by id because the fleet no longer exists after a defeat, and the client has to hear of
    // that too.
    pushFleet(context, fleetId);
}

void settleDefender(Context& context, const Assault& assault) {
    Report report = assault.report;
    if (assault.guard.fleetId) {
        settleGatherer(context, *assault.guard.fleetId, assault.fight);
    } else {
        damageAtHome(context, report.defender.losses);
    }
    gainGlory(context, &Profile::defenceGlory, DAILY_DEFEND_GLORY, report.defender.glory);
    context.announce({.kind = DeedKind::DestroyedMechas, .amount = sumOf(report.attacker.losses)});
    if (!report.attackerWon) {
        context.announce({DeedKind::WonDefence});
    }
    // The award is the attacker's and has no place in the defender's mail. It is dropped from a
    // copy, so the assault keeps its own.
    report.award.reset();
    postReport(context, std::move(report));
}

} // namespace

Assault playOut(Context& attacker, const Formation& stacks, const MapNode& place) {
    const Context& viewer = attacker;
    const Guard guard = guardOf(viewer, place);
    const Side defenders = guard.commanderId != 0 ? sideOf(attacker.as(guard.commanderId), guard.stacks)
                                                  : plainSide(viewer.tables(), place.name, place.level, guard.stacks);
    // The order of the sides matters: leftWon, left and right are read as attacker and defender
    // everywhere else here.
    const Fight fight = simulate(viewer.tables(), attacker.dice(), FightKind::March, sideOf(viewer, stacks), defenders);
    return {place, guard, fight, reportOf(viewer, place, guard, fight)};
}

void settle(Context& attacker, const Assault& assault) {
    if (attacker.isHuman()) {
        settleAttacker(attacker, assault);
    }
    Context& defender = attacker.as(assault.guard.commanderId);
    // Stands outside the test for a person, because a rival's losses are recorded as well. Islands
    // leave the loot empty.
    if (!assault.report.loot.empty()) {
        loseStock(defender, assault.report.loot);
    }
    if (defender.isHuman()) {
        settleDefender(defender, assault);
    }
}

void reportNoFight(Context& context, ReportKind why, const Fleet& fleet) {
    const ReportParty place{.name = fleet.targetName, .cell = fleet.target};
    postReport(context, {.kind = why, .place = place, .attacker = partyOf(context, context.id()), .defender = place});
}

} // namespace ironshoal::server
