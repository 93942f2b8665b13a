/*
 * These tests send raw activity requests to the server and check the result codes, with no client
 * in between. A request names a run by its id, which is looked up from the activity's sid among
 * the runs listed at that moment. Progress is arranged by announcing deeds or granting goods
 * inside a server context, and advance moves the calendar on. Most tests pair a refusal with the
 * success that follows once the condition is met.
 */
#include "ServerFixture.h"
#include "server/activities/Participation.h"
#include "server/alliance/Alliance.h"
#include "server/player/Assets.h"
#include "server/world/Assault.h"

#include <set>

namespace ironshoal::server {
namespace {

enum Request { CLAIM = 2, ACT = 5 };
// The values have to match the sids in the activity table. Names without a number continue from
// the one before, so ALLIANCE_TOP_UP is 3, VIP_SIGN_IN is 19 and EXCHANGE is 22.
enum Sid {
    PLAN = 1,
    RACE = 2,
    ALLIANCE_TOP_UP,
    TOP_UP = 5,
    STARS = 7,
    SIGN_IN = 18,
    VIP_SIGN_IN,
    DRAW = 21,
    EXCHANGE,
    HAUL = 25
};

class ActivityRules : public ServerFixture {
protected:
    std::vector<Activity> listed(const RawClient& client) {
        return inspect(client, [](Context& context) { return context.store().read<Activities>().listed; });
    }

    // The activity has to be listed when this is called, since the id is taken straight from the
    // run that is found. A buffer kept for later goes on naming that same run.
    ByteBuffer request(const RawClient& client, Request type, Sid sid) {
        const auto runs = listed(client);
        return body(type).writeInt(std::ranges::find(runs, sid, &Activity::sid)->id);
    }

    // The bytes after the id depend on the activity: most take the number of a stage, while PLAN
    // and HAUL take two values.
    Result claim(RawClient& client, Sid sid, std::initializer_list<int> bytes) {
        ByteBuffer asked = request(client, CLAIM, sid);
        for (const int byte : bytes) {
            asked.writeByte(byte);
        }
        return client.resultOf(Port::Activity, asked);
    }
};

TEST_F(ActivityRules, EveryListedKindRunsInASeasonAndEndedRunsGo) {
    RawClient ann = enter();
    // Built on the first day and sent after 28 days, when the run it names has ended.
    const ByteBuffer oldClaim = request(ann, CLAIM, TOP_UP).writeByte(1);
    const auto atFirst = listed(ann).size();
    std::set<int> seen;
    for (int day = 0; day < 28; ++day) {
        for (const Activity& run : listed(ann)) {
            seen.insert(run.sid);
        }
        advance(DAY);
    }
    // One row of the table is expected not to appear within the 28 days.
    EXPECT_EQ(seen.size(), tables.activity_config.rows().size() - 1);
    // Had ended runs stayed in the list, it would be longer now than at the start.
    EXPECT_EQ(listed(ann).size(), atFirst);
    EXPECT_EQ(ann.resultOf(Port::Activity, oldClaim), Result::ActivityNotRunning);
}

TEST_F(ActivityRules, WhatIsNotEarnedIsRefused) {
    RawClient ann = enter();
    EXPECT_EQ(claim(ann, RACE, {1}), Result::NotEarned);
    // Stages count from 1, so 0 is answered as unknown and not as unearned.
    EXPECT_EQ(claim(ann, RACE, {0}), Result::NotFound);
    EXPECT_EQ(claim(ann, STARS, {1}), Result::NotEarned);
    EXPECT_EQ(claim(ann, TOP_UP, {1}), Result::NotEarned);
    EXPECT_EQ(claim(ann, PLAN, {1}), Result::VipTooLow);
    EXPECT_EQ(claim(ann, VIP_SIGN_IN, {1}), Result::VipTooLow);
    EXPECT_EQ(claim(ann, SIGN_IN, {2}), Result::NotYet);
}

TEST_F(ActivityRules, NothingPaysTwiceAndTheSignInsMoveOn) {
    RawClient ann = enterSample();
    // The sample account gets past the VIP check that stops a new player in the test above, and
    // fails on the next condition instead.
    EXPECT_EQ(claim(ann, PLAN, {2, 1}), Result::NotEarned);
    for (const Sid sid : {RACE, STARS, TOP_UP, SIGN_IN, VIP_SIGN_IN}) {
        EXPECT_EQ(claim(ann, sid, {1}), Result::Ok) << sid;
        EXPECT_EQ(claim(ann, sid, {1}), Result::AlreadyTaken) << sid;
    }
    // This is the third day. SIGN_IN still pays number 2, though its day has passed, and
    // VIP_SIGN_IN pays number 3 without 2 having been claimed.
    advance(2 * DAY);
    EXPECT_EQ(claim(ann, SIGN_IN, {2}), Result::Ok);
    EXPECT_EQ(claim(ann, VIP_SIGN_IN, {3}), Result::Ok);
}

TEST_F(ActivityRules, GatheringEarnsGoalsAndTheDrawsRunOut) {
    RawClient ann = enterSample();
    EXPECT_EQ(claim(ann, HAUL, {BUILD_URA, 0}), Result::NotEarned);
    arrange(ann, [](Context& context) {
        // One deed carries the kind of resource and the amount, here 5,000,000 uranium, and that
        // turns the refused claim above into a paid one.
        context.announce({DeedKind::Gathered, static_cast<int>(*resourceOf(BUILD_URA)), 5'000'000});
        grant(context, {.diamonds = 10'000});
    });
    EXPECT_EQ(claim(ann, HAUL, {BUILD_URA, 0}), Result::Ok);
    // Six draws go through and the seventh is refused as done. The 10,000 diamonds are there so
    // that cost does not end the series first.
    for (int draw = 0; draw < 6; ++draw) {
        EXPECT_EQ(ann.resultOf(Port::Activity, request(ann, ACT, DRAW)), Result::Ok);
    }
    EXPECT_EQ(ann.resultOf(Port::Activity, request(ann, ACT, DRAW)), Result::AlreadyDone);
    EXPECT_EQ(ann.resultOf(Port::Activity, request(ann, ACT, EXCHANGE).writeInt(1)), Result::NoItems);
}

TEST_F(ActivityRules, AnAllysPurchaseCountsForTheAllianceOnly) {
    RawClient ann = enterSample();
    RawClient bob = enter("Bob");
    arrange(ann, [&](Context& context) {
        constexpr int ALLIANCE = 9000;
        // The alliance is written straight into the store with both players as members, which
        // spares the test the founding and joining.
        context.store().edit<Alliance>(ALLIANCE) = {.id = ALLIANCE, .members = {{ann.id}, {bob.id}}};
        context.state<Membership>().allianceId = ALLIANCE;
    });
    EXPECT_EQ(claim(ann, ALLIANCE_TOP_UP, {3}), Result::NotEarned);
    // Bob's deed lifts the alliance's total to stage 3. Ann's own TOP_UP must stay where it was,
    // although she belongs to the same alliance.
    arrange(bob, [](Context& context) { context.announce({DeedKind::Recharged, 5, 3420}); });
    EXPECT_EQ(claim(ann, ALLIANCE_TOP_UP, {3}), Result::Ok);
    EXPECT_EQ(claim(ann, TOP_UP, {3}), Result::NotEarned);
}

TEST_F(ActivityRules, AnIslandYieldsTokensOnlyWhileTheExchangeRuns) {
    RawClient ann = enter();
    // Wins a battle at the nearest place that is not a base and returns the tokens then in the
    // bag. That is a total and not a gain, which suffices because the first call has to give 0.
    const auto tokensAfterAVictory = [&] {
        arrange(ann, [](Context& context) {
            const auto isIsland = [](const MapNode& place) { return place.kind != IslandKind::Base; };
            settle(context, playOut(context, {{10005, 5000, 0}}, nearestPlace(context, isIsland)));
        });
        return numberIn(stateOf<Bag>(ann).items, ITEM_SALVAGE_TOKEN);
    };
    EXPECT_EQ(tokensAfterAVictory(), 0);
    // Six days on the exchange is running, and the same kind of victory now yields tokens.
    advance(6 * DAY);
    EXPECT_GT(tokensAfterAVictory(), 0);
}

} // namespace
} // namespace ironshoal::server
