/// What members do for their alliance each day: donations to its sciences, and signing in.
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/activities/Activities.h"
#include "server/alliance/Alliance.h"
#include "server/buffs/Buffs.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

enum ContributionRequest { DONATE = 15, SIGN = 17, SIGN_AWARD };

/// Where a tier's gains have the honour medals.
constexpr std::size_t MEDAL_GAIN = 2;

constexpr int SIGN_LEVEL = 7;
constexpr int MAX_SIGN_INS = 100;
constexpr int SIGN_PRICE_STEP = 5;

enum Milestone { SUPPLIES = 1, EXPERIENCE, DAMAGE, GROWTH };
// Found by milestone less 1, so the order must follow `Milestone`. These count the sign-ins of the
// whole alliance in a day, not one member's.
constexpr std::array MILESTONE_SIGN_INS{5, 15, 40, 90};
constexpr int SUPPLIES_EACH = 50'000;
constexpr int EXPERIENCE_BUFF = 20;
constexpr int DAMAGE_BUFF = 21;
constexpr int GROWTH_POINTS = 50;

/// One gift raises a science by one level at most, as the client reckons too.
void advance(Context& context, Alliance& alliance, const TeamScienceRow& row, int points) {
    // A science that nobody has given to yet gets its entry here, at level 0 with no points.
    Science& science = alliance.sciences[row.sid];
    require(science.level < MAX_TEAMSCIENCE, Result::TopLevel);
    science.points += points;
    // The points beyond the need are kept: with 90 points, a gift of 20 and a need of 100, the
    // level rises by one and 10 points remain. If the rest would do for another level too, it
    // waits for the next gift.
    if (const int needed = row.maxPoint.at(science.level); science.points >= needed) {
        science.points -= needed;
        ++science.level;
    }
    // The alliance's own level is a copy of this science's, and `room()` counts from it, so each
    // level opens one more place.
    if (row.sid == LEVEL_SCIENCE) {
        alliance.level = science.level;
    }
    for (const Member& member : alliance.members) {
        pushScience(context.as(member.id), alliance, row.sid);
    }
}

void donate(Context& context) {
    Alliance& alliance = ownAlliance(context);
    const auto& science = existing(context.tables().teamScience_config.find(context.request().readUnsignedShort()));
    const int kind = context.request().readUnsignedByte();
    const bool withDiamonds = context.request().readBoolen();
    // Kinds run from 1 and `donations` from 0, so this check must come before the `kind - 1`
    // below.
    require(kind >= 1 && kind <= std::ssize(ALL_RESOURCES));

    int& made = context.state<Membership>().donations.at(kind - 1);
    // The count is raised first, so the day's first gift of a resource finds tier 1. The daily
    // limit is simply where the table has no further tier.
    const auto& tier = existing(context.tables().teamContribution_config.find(++made), Result::DailyLimit);
    Assets price;
    if (withDiamonds) {
        price.diamonds = tier.money;
    } else {
        price.resources[static_cast<Resource>(kind)] = tier.resource;
    }
    pay(context, price);
    if (const int medals = tier.award.at(MEDAL_GAIN); medals > 0) {
        grant(context, {.items = {{ITEM_HONOUR_MEDAL, medals}}});
    }

    const double factor = withDiamonds ? activityFactor(context, ALLIANCE_DONATE_ACTIVITY) : 1;
    // The activity's factor applies to gifts of diamonds only, and fractions are cut off: 15
    // points at a factor of 1.5 make 22.
    const int points = static_cast<int>(tier.improvepoints * factor);
    alliance.member(context.id()).contribution += points;
    context.bookedByClient([&] {
        advance(context, alliance, science, points);
        addToStatus(context, LEGION_CONTRIBUTION, points);
        pushDonations(context);
    });
    context.announce({DeedKind::Donated, science.sid, points});
}

void forgetDonations(Context& context) {
    context.state<Membership>().donations = {};
    pushDonations(context);
}

void sign(Context& context) {
    Alliance& alliance = ownAlliance(context);
    require(context.peek<Profile>().level >= SIGN_LEVEL, Result::LevelTooLow);
    const int made = statusOf(context, DAILY_ALLIANCE_SIGN_TIMES);
    require(made < MAX_SIGN_INS, Result::DailyLimit);
    // The price grows with the commander's own sign-ins today: the first is free, the second costs
    // 5 and the hundredth 495.
    pay(context, {.diamonds = SIGN_PRICE_STEP * made});
    context.bookedByClient([&] { addToStatus(context, DAILY_ALLIANCE_SIGN_TIMES); });
    context.reply().writeShort(++alliance.daily[SIGN_INS]);
    context.announce({DeedKind::SignedForAlliance});
}

void takeAllianceAward(Context& context) {
    Alliance& alliance = ownAlliance(context, Position::Officer);
    // Reads the old mark and sets the new one in a single step. The mark is the alliance's, so one
    // officer's claim uses up the day's award for all.
    require(std::exchange(alliance.daily[SIGN_AWARD_TAKEN], 1) == 0, Result::AlreadyTaken);
    advance(context, alliance, context.tables().teamScience_config.at(LEVEL_SCIENCE), GROWTH_POINTS);
}

void takeOwnAward(Context& context, int milestone) {
    const int taken = statusOf(context, DAILY_ALLIANCE_SIGN_AWARD);
    // One bit for each milestone, kept for each commander: supplies 1, experience 2, damage 4.
    // With supplies taken, claiming damage turns 1 into 5.
    const int bit = 1 << (milestone - 1);
    require((taken & bit) == 0, Result::AlreadyTaken);
    context.bookedByClient([&] { setStatus(context, DAILY_ALLIANCE_SIGN_AWARD, taken | bit); });
    if (milestone == SUPPLIES) {
        constexpr int EACH = SUPPLIES_EACH;
        grant(context, {.resources = {.metail = EACH, .oil = EACH, .ti = EACH}});
    } else {
        startBuff(context, milestone == EXPERIENCE ? EXPERIENCE_BUFF : DAMAGE_BUFF, HOUR);
    }
}

void takeSignAward(Context& context) {
    const int milestone = context.request().readUnsignedByte();
    // This must come before the lookup below, where a milestone of 0 would ask for place -1.
    require(milestone >= SUPPLIES && milestone <= GROWTH, Result::NotFound);
    require(ownAlliance(context).today(SIGN_INS) >= MILESTONE_SIGN_INS.at(milestone - 1), Result::NotEarned);
    if (milestone == GROWTH) {
        takeAllianceAward(context);
    } else {
        takeOwnAward(context, milestone);
    }
}

void forgetSignIns(Context& world) {
    for (const int id : world.store().ids<Alliance>()) {
        // Clears the sign-ins and the mark of the taken award together. The computer's members are
        // signed in on the same event, so this must run before that, or their count would be lost.
        world.store().edit<Alliance>(id).daily.clear();
    }
}

} // namespace

void addContributionRules(Rules& rules) {
    rules.on(Port::Alliance, DONATE, donate);
    rules.on(Port::Alliance, SIGN, sign);
    rules.on(Port::Alliance, SIGN_AWARD, takeSignAward);
    rules.onNewDay(forgetDonations);
    rules.onNewWorldDay(forgetSignIns);
}

} // namespace ironshoal::server
