#include "server/Domains.h"

#include "app/config/ArenaSchedule.h"
#include "app/config/Balance.h"
#include "app/config/CampaignRows.h"
#include "app/config/ConfigManager.h"
#include "server/arena/Arena.h"
#include "server/army/Spoils.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/player/Status.h"
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

enum Type { STANDING = 1, OPPONENTS, FIGHT, RANKING, FORMATION, AWARD, END_WAIT };

constexpr int OPPONENT_COUNT = 4;
/// The opponents stand apart by this part of the challenger's rank, so that the long way up is quick at first.
constexpr int STRIDE_DIVISOR = 16;
constexpr int COIN_PER_OPPONENT_LEVEL = 100;

int rewardDayOf(Timestamp time) {
    return dayOf(time + ARENA_DAY_LEAD);
}

Timestamp rolloverAfter(Timestamp time) {
    return startOfDay(rewardDayOf(time) + 1) - ARENA_DAY_LEAD;
}

const Ladder& ladderOf(const Context& context) {
    return context.store().read<Ladder>();
}

/// Refuses a commander who has not entered.
int ownRank(const Context& context) {
    const int rank = ladderOf(context).rankOf(context.id());
    require(rank != 0, Result::NotOpen);
    return rank;
}

Ladder& openLadder(Context& context) {
    auto& ladder = context.store().edit<Ladder>();
    if (ladder.commanders.empty()) {
        std::ranges::transform(rivals(context), std::back_inserter(ladder.commanders), &Rival::id);
        std::ranges::stable_sort(ladder.commanders, std::greater(),
                                 [&](int id) { return findRival(context, id)->power; });
        ladder.nextRollover = rolloverAfter(context.now());
    }
    return ladder;
}

/// The best first. Near the top, where there are not four above, those just below make up the number.
std::vector<int> ranksOnOffer(int rank) {
    const int stride = std::max(1, rank / STRIDE_DIVISOR);
    std::vector<int> ranks;
    for (int next = std::max(1, rank - OPPONENT_COUNT * stride); ranks.size() < OPPONENT_COUNT; next += stride) {
        if (next != rank) {
            ranks.push_back(next);
        }
    }
    return ranks;
}

Side arenaSideOf(const Context& context, int id) {
    const Rival* rival = findRival(context, id);
    return sideOf(context.as(id), rival ? rival->army : context.as(id).peek<ArenaEntry>().formation);
}

/// An arena report carries each side's rank in place of its x, and the client counts that from 1.
ReportParty partyOf(int id, int rank, const Side& side) {
    return {.id = id, .name = side.name, .cell = {rank - 1, 0}, .losses = side.losses()};
}

/// What a won challenge pays its challenger.
Assets awardOf(const Fight& fight) {
    return {.resources = {.coin = COIN_PER_OPPONENT_LEVEL * fight.right.level}};
}

/// Fights it out between the holders of two places, moves the winner up, and reports to both. The challenger's report
/// names the award of a victory.
Fight challenge(Context& context, Dice& dice, int attackerRank, int defenderRank) {
    auto& ladder = context.store().edit<Ladder>();
    const int attacker = ladder.holderOf(attackerRank);
    const int defender = ladder.holderOf(defenderRank);
    Fight fight = simulate(context.tables(), dice, FightKind::Arena, arenaSideOf(context, attacker),
                           arenaSideOf(context, defender));
    if (fight.leftWon && defenderRank < attackerRank) {
        std::swap(ladder.commanders[attackerRank - 1], ladder.commanders[defenderRank - 1]);
    }

    ByteBuffer replay;
    writeReplay(replay, fight);
    Report report{.kind = ReportKind::ArenaAttack,
                  .attacker = partyOf(attacker, attackerRank, fight.left),
                  .defender = partyOf(defender, defenderRank, fight.right),
                  .attackerWon = fight.leftWon,
                  .replay = replay.bytes()};
    if (fight.leftWon) {
        report.award = awardOf(fight);
    }
    postReport(context.as(attacker), report);
    report.kind = ReportKind::ArenaDefence;
    report.award.reset();
    postReport(context.as(defender), report);
    return fight;
}

/// In seconds; 0 or less when the next fight may begin.
Timestamp waitLeft(const Context& context) {
    const int fights = statusOf(context, DAILY_JJC_FIGHT_TIMES);
    require(fights < ARENA_FIGHTS_PER_DAY, Result::DailyLimit);
    return statusOf(context, DAILY_JJC_FIGHT_DATE) + ARENA_WAITS.at(fights) - context.now();
}

void tellStanding(Context& context) {
    const int rank = ladderOf(context).rankOf(context.id());
    ByteBuffer& out = context.reply().writeBoolean(rank != 0);
    if (rank != 0) {
        const auto& entry = context.peek<ArenaEntry>();
        writeFormation(out.writeInt(rank).writeInt(entry.yesterdayRank), entry.formation);
    }
}

ByteBuffer& writeHolder(ByteBuffer& out, const Card& card, int rank) {
    return out.writeInt(card.id).writeUTF(card.name).writeInt(rank).writeByte(card.level);
}

void tellOpponents(Context& context) {
    for (const int rank : ranksOnOffer(ownRank(context))) {
        writeHolder(context.reply(), cardOf(context, ladderOf(context).holderOf(rank)), rank);
    }
}

void tellRanking(Context& context) {
    const int first = context.request().readUnsignedByte();
    const int wanted = context.request().readByte();
    require(first >= 1 && wanted >= 0);
    // Only to read, once it is open: taking it to change would write every commander's place again.
    const Ladder& ladder = ladderOf(context).commanders.empty() ? openLadder(context) : ladderOf(context);
    const int count = std::clamp(static_cast<int>(ladder.commanders.size()) - first + 1, 0, wanted);
    ByteBuffer& out = context.reply().writeByte(count);
    for (int rank = first; rank < first + count; ++rank) {
        const Card card = cardOf(context, ladder.holderOf(rank));
        writeHolder(out.writeBoolean(true), card, rank).writeInt(card.power);
    }
}

void fightOpponent(Context& context) {
    const int theirRank = context.request().readInt();
    const int opponent = context.request().readInt();
    const int rank = ownRank(context);
    require(std::ranges::count(ranksOnOffer(rank), theirRank) > 0 && ladderOf(context).holderOf(theirRank) == opponent,
            Result::NotFound);
    require(waitLeft(context) <= CLOCK_SLACK, Result::NotYet);

    const Fight fight = challenge(context, context.dice(), rank, theirRank);
    setStatus(context, DAILY_JJC_FIGHT_DATE, context.now());
    addToStatus(context, DAILY_JJC_FIGHT_TIMES);
    context.reply().writeInt(context.now()).writeByte(statusOf(context, DAILY_JJC_FIGHT_TIMES));
    replyWithFight(context, fight, {.award = awardOf(fight)});
    context.announce({DeedKind::FoughtInArena});
    if (fight.leftWon) {
        context.announce({DeedKind::WonInArena});
    }
}

/// The first formation enters the commander, on the last place.
void saveFormation(Context& context) {
    const Formation formation = readFormation(context);
    require(!formation.empty(), Result::BadFormation);
    require(isAmong(formation, allMechas(context)), Result::NoMechas);
    context.state<ArenaEntry>().formation = formation;
    if (Ladder& ladder = openLadder(context); ladder.rankOf(context.id()) == 0) {
        ladder.commanders.push_back(context.id());
        context.state<ArenaEntry>().nextRollover = ladder.nextRollover;
    }
}

/// A place at the rollover earns the award. Its size goes by the present rank, which is the one that the client shows.
void claimAward(Context& context) {
    const int rank = ownRank(context);
    require(context.peek<ArenaEntry>().yesterdayRank != 0, Result::NotEarned);
    require(rewardDayOf(statusOf(context, STATUS_PVP_AWARD_GET_DATE)) < rewardDayOf(context.now()),
            Result::AlreadyTaken);
    setStatus(context, STATUS_PVP_AWARD_GET_DATE, context.now());
    grant(context, {.items = existing(ConfigManager::getPvpAward(rank)).award});
}

void endWait(Context& context) {
    const Timestamp left = waitLeft(context);
    require(left > 0, Result::AlreadyDone);
    pay(context, {.diamonds = (left + SECONDS_PER_DIAMOND - 1) / SECONDS_PER_DIAMOND});
    setStatus(context, DAILY_JJC_FIGHT_DATE, 0);
}

Due whenDayTurns(const Context& world) {
    const Ladder& ladder = ladderOf(world);
    return ladder.commanders.empty() ? std::nullopt : Due(ladder.nextRollover);
}

/// The day's places are recorded, and each person's part of the rollover falls due with the world's.
void rollOver(Context& world) {
    auto& ladder = world.store().edit<Ladder>();
    ladder.standings = ladder.commanders;
    ladder.lastRollover = world.now();
    ladder.nextRollover = rolloverAfter(world.now());
}

/// An entry from before the rollover came in parts has no time of its own, and takes part in the next rollover.
Due whenOwnPartIsDue(const Context& context) {
    const auto& entry = context.peek<ArenaEntry>();
    if (entry.nextRollover != 0 || entry.formation.empty()) {
        return entry.nextRollover != 0 ? Due(entry.nextRollover) : std::nullopt;
    }
    const Ladder& ladder = ladderOf(context);
    return ladder.lastRollover != 0 ? ladder.lastRollover : ladder.nextRollover;
}

/// The place at the rollover is recorded, and a computer's commander just below challenges it. The pairs of a person
/// and a computer's commander below do not overlap, so the parts may come in any order; a pair that others' fights have
/// parted meanwhile fights no more.
void holdPlace(Context& context) {
    // The world's part of the same rollover comes before, as the world's timed work does at any time.
    const Ladder& ladder = ladderOf(context);
    auto& entry = context.state<ArenaEntry>();
    entry.nextRollover = rolloverAfter(ladder.lastRollover);
    const auto& places = ladder.standings;
    const auto place = std::ranges::find(places, context.id());
    if (place == places.end()) {
        return;
    }
    entry.yesterdayRank = static_cast<int>(place - places.begin()) + 1;
    const auto below = std::next(place);
    const int rank = ownRank(context);
    if (below != places.end() && *below < FIRST_HUMAN_ID && rank < std::ssize(ladder.commanders) &&
        ladder.holderOf(rank + 1) == *below) {
        challenge(context, context.dice(), rank + 1, rank);
    }
}

/// Well below its strength, so that there is a way up, and with a report of each kind.
void enterSample(Context& context) {
    constexpr int SAMPLE_RANK = 212;
    Ladder& ladder = openLadder(context);
    ladder.commanders.insert(ladder.commanders.begin() + SAMPLE_RANK - 1, context.id());
    context.state<ArenaEntry>() = {strongestFormation(context, allMechas(context)), SAMPLE_RANK, ladder.nextRollover};
    Dice dice{context.seed(), SAMPLE_RANK};
    challenge(context, dice, SAMPLE_RANK + 1, SAMPLE_RANK);
    const int rank = ownRank(context);
    challenge(context, dice, rank, ranksOnOffer(rank).back());
}

} // namespace

void addArenaRules(Rules& rules) {
    rules.on(Port::Arena, STANDING, tellStanding);
    rules.on(Port::Arena, OPPONENTS, tellOpponents);
    rules.on(Port::Arena, FIGHT, fightOpponent);
    rules.on(Port::Arena, RANKING, tellRanking);
    rules.on(Port::Arena, FORMATION, saveFormation);
    rules.on(Port::Arena, AWARD, claimAward);
    rules.on(Port::Arena, END_WAIT, endWait);
    rules.onWorldTimer(whenDayTurns, rollOver);
    rules.onTimer(whenOwnPartIsDue, holdPlace);
    rules.onSample(enterSample);
}

} // namespace ironshoal::server
