/*
 * Carries out what a commander asks of a running activity: the claims and trades change what he
 * owns, and the `tell` functions only write replies. Top-ups, hauls and draws keep their progress
 * in `Participation` under the run's id, so a new run starts afresh. Milestones, the growth plan
 * and the sign-ins keep theirs in status values instead. Steps are numbered from 1 and their marks
 * are bits, checked and set by `withStep`.
 */
#include "server/activities/Participation.h"

#include "server/alliance/Alliance.h"
#include "server/army/Campaign.h"
#include "server/core/Calendar.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

enum PlanRequest { BUY_PLAN = 1, TAKE_PLAN_STEP };

constexpr int ALLIANCE_TOP_UP_SID = 3;
constexpr std::int64_t MILLION = 1'000'000;

struct TopUpStep {
    int diamonds;
    int item;
};

using TopUpLadder = std::array<TopUpStep, 4>;
// Each pair is the diamonds needed and the item given for them. A step's place decides its bit in
// `stepsTaken`, so with another order the bits already stored would stand for other steps.
constexpr TopUpLadder OWN_LADDER{{{160, 80}, {600, 68}, {1500, 86}, {4000, 89}}};
constexpr TopUpLadder ALLIANCE_LADDER{{{300, 78}, {1500, 81}, {4000, 88}, {9000, 90}}};

struct Draw {
    int price;
    int leastWin;
    int mostWin;
};

// Made in this order, once each in a run. The first costs 50 and wins 55 to 90, a gain of 5 to 40.
constexpr Draw DRAWS[]{{50, 55, 90},       {200, 220, 320},    {600, 650, 880},
                       {1500, 1600, 2100}, {4000, 4300, 5400}, {10000, 10800, 13000}};
// `drawDiamonds` books the win less the price as one grant, and this keeps that amount above zero.
static_assert(std::ranges::all_of(DRAWS, [](const Draw& draw) { return draw.leastWin > draw.price; }));

struct Trade {
    int equipment;
    int tokens;
};

// Each pair is a piece of equipment and its price in tokens. Clients name a trade by its place
// here, counting from 1, so `tellOffers` and `exchangeTokens` must go through the same order.
constexpr Trade TRADES[]{{110, 800}, {84, 200}, {59, 200}, {3, 35}, {8, 35}, {13, 35}, {18, 35}};

// Creates the entry when there is none yet. Code that only reads uses `progressIn`, which adds
// nothing to the store.
Progress& progressToChange(Context& context, const Activity& run) {
    return context.state<Participation>().runs[run.id];
}

/// The element that a request names, counting from 1.
const auto& numbered(const auto& list, int number) {
    // The lower bound matters as much as the upper: a request may carry 0, which would become
    // index -1. A list of four takes 1 to 4.
    require(number >= 1 && number <= std::ssize(list), Result::NotFound);
    return list[number - 1];
}

/// The bits of the steps taken, with one more.
int withStep(int taken, int step, bool isEarned) {
    // Step 3 has bit 4, so with steps 1 and 2 taken, 3 becomes 7. Callers pass the number through
    // `numbered` first, which keeps the shift from being negative.
    const int bit = 1 << (step - 1);
    // Asked before whether it is earned, so a step already taken is reported as such even if the
    // count has since fallen.
    require((taken & bit) == 0, Result::AlreadyTaken);
    require(isEarned, Result::NotEarned);
    return taken | bit;
}

/// A milestone pays once in a commander's life, however often its activity returns.
void claimMilestone(Context& context, const Activity& run, StatusKey taken, int reached) {
    const int step = context.request().readUnsignedByte();
    const Milestone& milestone = numbered(rowOf(context, run).milestones, step);
    // `withStep` runs before `setStatus`, so a refusal leaves the status as it was and never
    // reaches the grant.
    setStatus(context, taken, withStep(statusOf(context, taken), step, reached >= milestone.threshold));
    grant(context, {.diamonds = milestone.diamonds});
}

void buyPlan(Context& context, const ActivityRow& plan) {
    require(statusOf(context, STATUS_GROW_PLAN) == 0, Result::AlreadyDone);
    require(context.peek<Profile>().vipLevel >= plan.vipLevel, Result::VipTooLow);
    pay(context, {.diamonds = plan.price});
    // This mark is what `claimGrowth` asks for before it gives a step of the plan.
    setStatus(context, STATUS_GROW_PLAN, 1);
}

/// Grants the day that follows so many others of the cycle, if the request names that day. Gives its number.
int signDay(Context& context, const Activity& run, DailyKey signedToday, int daysBefore) {
    const auto& days = rowOf(context, run).days;
    // The cycle starts over after its last day: with seven days, 6 before give day 7, and 7 before
    // give day 1 again.
    const int today = daysBefore % std::ssize(days) + 1;
    require(statusOf(context, signedToday) == 0, Result::AlreadyTaken);
    // The client has to name the day it expects, so a request for any other day of the cycle gets
    // nothing.
    require(context.request().readUnsignedByte() == today, Result::NotYet);
    grant(context, assetsOf(numbered(days, today)));
    context.bookedByClient([&] { setStatus(context, signedToday, 1); });
    return today;
}

const TopUpLadder& ladderOf(const Activity& run) {
    return run.sid == ALLIANCE_TOP_UP_SID ? ALLIANCE_LADDER : OWN_LADDER;
}

/// Some of the computer's commanders buy a small pack for their alliance.
int chargeOfMember(const Context& context, const Activity& run, int id) {
    constexpr double BUYERS_PERCENT = 40;
    constexpr std::array PACKS{50, 50, 160};
    if (id >= FIRST_HUMAN_ID) {
        return progressIn(context.as(id), run).charged;
    }
    // Seeded with the world, the run and the commander, so the same member gives the same amount
    // each time he is asked about, and nothing has to be stored.
    Dice dice{context.seed(), run.id, id};
    return dice.chance(BUYERS_PERCENT) ? dice.pick(PACKS) : 0;
}

int chargeCounted(const Context& context, const Activity& run) {
    if (run.sid != ALLIANCE_TOP_UP_SID) {
        return progressIn(context, run).charged;
    }
    // Added up anew from the present members, so the sum changes as people join or leave. Charges
    // of 160, 100 and 50 make 310, which reaches the alliance's step of 300. Without an alliance
    // it stays 0 and no step is earned.
    int sum = 0;
    if (const Alliance* alliance = allianceOf(context)) {
        for (const Member& member : alliance->members) {
            sum += chargeOfMember(context, run, member.id);
        }
    }
    return sum;
}

void writeNextDraw(ByteBuffer& out, int drawsMade) {
    // After the sixth draw only the false flag is written, and no numbers follow it.
    const bool hasNext = drawsMade < std::ssize(DRAWS);
    out.writeBoolean(hasNext);
    if (hasNext) {
        const Draw& next = DRAWS[drawsMade];
        out.writeInt(next.price).writeInt(next.leastWin).writeInt(next.mostWin);
    }
}

} // namespace

Progress progressIn(const Context& context, const Activity& run) {
    const auto& runs = context.peek<Participation>().runs;
    return runs.contains(run.id) ? runs.at(run.id) : Progress{};
}

void claimGrowth(Context& context, const Activity& run) {
    const ActivityRow& row = rowOf(context, run);
    const int level = context.peek<Profile>().level;
    // The two kinds of growth activity read different requests. The plain one begins with the
    // step; the diamond one begins with a byte that tells buying from taking, and the step follows
    // only for taking. Each has a status of its own, so equal step numbers do not clash.
    if (row.type != DIAMOND_GROW_ACTIVITY) {
        claimMilestone(context, run, STATUS_ACTIVITY_GROW, level);
    } else if (const int request = context.request().readUnsignedByte(); request == BUY_PLAN) {
        buyPlan(context, row);
    } else {
        require(request == TAKE_PLAN_STEP && statusOf(context, STATUS_GROW_PLAN) == 1, Result::NotEarned);
        claimMilestone(context, run, STATUS_ACTIVITY_DIAMONDGROW, level);
    }
}

void claimStars(Context& context, const Activity& run) {
    claimMilestone(context, run, STATUS_ACTIVITY_BATTLE, sumOf(context.peek<Campaign>().stars));
}

void claimSignIn(Context& context, const Activity& run) {
    // The count of sign-ins belongs to the run whose id is stored beside it. Under another id it
    // is left over from an earlier run and counts as 0.
    const bool hasBegun = statusOf(context, STATUS_GENERAL_SIGN_ID) == run.id;
    const int signs = hasBegun ? statusOf(context, STATUS_GENERAL_SIGN_TIMES) : 0;
    const int day = signDay(context, run, DAILY_GENERAL_SIGN_OVER, signs);
    context.bookedByClient([&] {
        // Stores the day within the cycle, not a running total. As sign-ins are counted and not
        // dates, a missed day only delays the next award.
        setStatus(context, STATUS_GENERAL_SIGN_TIMES, day);
        setStatus(context, STATUS_GENERAL_SIGN_ID, run.id);
    });
}

void claimVipSignIn(Context& context, const Activity& run) {
    // Days count from the first sign-in, and the date is not moved once it is set.
    if (statusOf(context, STATUS_VIP_SIGN_DATE) == 0) {
        setStatus(context, STATUS_VIP_SIGN_DATE, context.now());
    }
    // Calendar days count here, so a missed day is lost: two days after the first sign-in comes
    // day 3, whether or not day 2 was taken. The lower limit keeps a clock set back from giving a
    // negative day.
    const int daysPassed = std::max(0, dayOf(context.now()) - dayOf(statusOf(context, STATUS_VIP_SIGN_DATE)));
    const int day = signDay(context, run, DAILY_VIP_SIGN_OVER, daysPassed);
    require(context.peek<Profile>().vipLevel >= day, Result::VipTooLow);
}

void tellTopUpSteps(Context& context, const Activity& run) {
    ByteBuffer& reply = context.reply();
    writeActivity(reply, run, context.now());
    // Thresholds and items go out as two lists in the same order, to be paired by place.
    writeList(reply, ladderOf(run), [](ByteBuffer& out, TopUpStep step) { out.writeInt(step.diamonds); });
    writeList(reply, ladderOf(run), [](ByteBuffer& out, TopUpStep step) { out.writeShort(step.item); });
}

void tellTopUpProgress(Context& context, const Activity& run) {
    context.reply().writeInt(progressIn(context, run).stepsTaken).writeInt(chargeCounted(context, run));
}

void claimTopUp(Context& context, const Activity& run) {
    const int number = context.request().readUnsignedByte();
    const TopUpStep step = numbered(ladderOf(run), number);
    int& taken = progressToChange(context, run).stepsTaken;
    // For the alliance's run the sum is shared but the bits are the commander's own, so every
    // member can take each step once.
    taken = withStep(taken, number, chargeCounted(context, run) >= step.diamonds);
    grant(context, {.items = {{step.item, 1}}});
}

void tellHaul(Context& context, const Activity& run) {
    const Progress progress = progressIn(context, run);
    for (const Resource resource : ALL_RESOURCES) {
        const int kind = sourceBuilding(resource);
        // For each resource come the building, the amount gathered and the bits of the goals
        // taken. A kind with no entry still has its place in the reply.
        context.reply().writeByte(kind).writeInt(numberIn(progress.gathered, kind));
        context.reply().writeInt(numberIn(progress.goalsTaken, kind));
    }
}

void claimHaul(Context& context, const Activity& run) {
    const auto& ladders = rowOf(context, run).gatherSteps;
    const auto kind = static_cast<BuildingKind>(context.request().readUnsignedByte());
    // This request counts goals from 0, unlike the other claims, and `numbered` and `withStep`
    // count from 1.
    const int number = context.request().readUnsignedByte() + 1;
    require(ladders.contains(kind), Result::NotFound);
    const GatherStep& goal = numbered(ladders.at(kind), number);
    Progress& progress = progressToChange(context, run);
    int& taken = progress.goalsTaken[kind];
    // The goals are in millions and the tally in single units: a goal of 5 needs 5'000'000.
    taken = withStep(taken, number, numberIn(progress.gathered, kind) >= goal.millions * MILLION);
    grant(context, assetsOf(std::vector{goal.award}));
}

void tellDraws(Context& context, const Activity& run) {
    const int draws = progressIn(context, run).draws;
    writeNextDraw(context.reply().writeByte(draws), draws);
}

void drawDiamonds(Context& context, const Activity& run) {
    int& draws = progressToChange(context, run).draws;
    require(draws < std::ssize(DRAWS), Result::AlreadyDone);
    // Takes the present draw and moves the count on, so the reply at the end describes the one
    // after it. With 0 made, this plays the draw for 50 and then offers the one for 200.
    const Draw& draw = DRAWS[draws++];
    const int win = context.dice().between(draw.leastWin, draw.mostWin);
    // The wheels tell the win, and the reply the balance: pushes of the price and of the win would tell it first.
    require(context.peek<Purse>().diamonds >= draw.price, Result::NoDiamonds);
    // With a price of 200 and a win of 260, the balance rises by 60 in one step.
    context.bookedByClient([&] { grant(context, {.diamonds = win - draw.price}); });
    // The grant shows only the gain, so the price is announced separately as diamonds spent.
    context.announce({.kind = DeedKind::SpentDiamonds, .amount = draw.price});
    writeNextDraw(context.reply().writeInt(context.peek<Purse>().diamonds).writeInt(win), draws);
}

void tellOffers(Context& context, const Activity&) {
    constexpr int EQUIPMENT_OFFER = 4;
    int number = 0;
    writeList(context.reply(), TRADES, [&](ByteBuffer& out, Trade trade) {
        // The number given here is the one that `exchangeTokens` expects back.
        out.writeByte(++number).writeByte(EQUIPMENT_OFFER).writeInt(1);
        out.writeInt(trade.tokens).writeShort(trade.equipment);
    });
}

void exchangeTokens(Context& context, const Activity&) {
    const Trade trade = numbered(TRADES, context.request().readInt());
    // A full bag refuses the trade before any tokens are paid.
    require(std::ssize(context.peek<Equipment>().spare) < EQUIPMENT_BAG_CAPACITY, Result::EquipmentBagFull);
    context.bookedByClient([&] { pay(context, {.items = {{ITEM_SALVAGE_TOKEN, trade.tokens}}}); });
    writePiece(context.reply(), addPiece(context, trade.equipment));
}

} // namespace ironshoal::server
