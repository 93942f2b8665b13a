/*
 * Feeds hand-written hex lists, replies and pushes to the client's activity box and checks what is
 * listed, what each kind of activity works out and when it reminds the player. A test usually puts
 * one running activity into the box with run, then sends a request and its answer with exchange,
 * or sets a player status and looks at the reminder. Lists built by entry use the sid plus 256 as
 * the id, so sid 25 shows up in requests as 00000119. Progress is partly kept in player statuses
 * outside the activity, which is why many tests set those directly.
 */
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/activity/ChargeActivities.h"
#include "app/data/activity/FarmActivity.h"
#include "app/data/activity/LadderActivities.h"
#include "app/data/activity/SignActivities.h"
#include "app/data/activity/TradeActivities.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/battleContainer.h"
#include "app/data/shop/shopContainer.h"
#include "framework/Format.h"
#include "framework/Keys.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

class Activities : public ModelFixture {
protected:
    /// An entry of the full list whose id is its sid plus 256.
    static std::string entry(int sid, bool running = true, int start = 0) {
        // The last number is the length in seconds: 00015180 is 86400, one day. So entry(8) is sid
        // 0008, id 00000108, running 01, the start, then one day.
        return fmt::format(" {:04x} {:08x} {:02x} {} 00015180 ", sid, sid + 256, running, at(start));
    }

    // The list has to begin with a one-byte count of its entries, as in "03" before three of them.
    void read(const std::string& list) { feed(box, &ActivityBox::bytesRead, list); }

    template <class Kind>
    Ref<Kind> run(int sid) {
        // Feeds a full list with this one entry, so activities from an earlier call are no longer
        // listed. The cast gives null if the sid belongs to another kind.
        read("01" + entry(sid));
        return std::dynamic_pointer_cast<Kind>(box.getActivityBySid(sid));
    }

    template <class Request>
    void exchange(const Ref<Activity>& activity, std::string_view body, const std::string& answer) {
        // The request goes out at once, so its bytes can be compared before the reply. The leading
        // 0000 in the reply is the status for success.
        ConnectManager::connect<Request>(activity);
        EXPECT_EQ(takeSent(), (Sent{Port::ACTIVITY_PORT, hex(body)}));
        reply(hex("0000" + answer));
    }

    std::vector<int> listed() {
        std::vector<int> sids;
        // Needs a current list, for which getActivities calls back before it returns. With a stale
        // one it would send a request first and sids would still be empty here.
        box.getActivities(handler(
            this, [&](const auto& list) { std::ranges::transform(list, std::back_inserter(sids), &Activity::sid); }));
        return sids;
    }

    std::string seen() const { return display::getKey(player.getInstanceCode("AcitivityCheckFlag")); }

    ActivityBox& box = player.activitybox();
};

TEST_F(Activities, AFullReadKeepsRecordsAndRemembersOnlyRunningOnesAsSeen) {
    EventLog events(COMMAND_ACTIVITY_UNREAD);
    read("03" + entry(8) + entry(99) + entry(23));
    EXPECT_TRUE(events.were(COMMAND_ACTIVITY_UNREAD));
    const auto boost = box.getActivityBySid(23);
    // The start offset 0 is 10:00 on 10 March, and the one-day length gives the end.
    EXPECT_EQ(boost->getDesc(), "03/10 10:00 to 03/11 10:00");
    // One of two is marked as seen, so the box as a whole still counts as unread.
    box.getActivityBySid(8)->setUnreadStatus(false);
    EXPECT_TRUE(box.getUnreadStatus());
    boost->setUnreadStatus(false);
    EXPECT_TRUE(events.were(COMMAND_ACTIVITY_UNREAD));
    // Each pair is sid and id: 8 + 256 = 264 and 23 + 256 = 279. Sid 99 was in the list but leaves
    // no trace.
    EXPECT_EQ(seen(), ",8:264,23:279");

    // A second full read keeps the object for 23, so held pointers and its seen mark stay valid,
    // while 8 drops out of the stored key.
    read("01" + entry(23));
    EXPECT_EQ(box.getActivityBySid(23), boost);
    EXPECT_FALSE(box.getUnreadStatus());
    EXPECT_EQ(seen(), ",23:279");

    // The count promises two entries and the bytes hold one. The read has to throw and leave the
    // earlier records in place.
    ByteBuffer cut(hex("02" + entry(23)));
    EXPECT_THROW(box.bytesRead(cut), WireError);
    EXPECT_EQ(box.getActivityBySid(23), boost);
    // After a login with another identity, nothing from the list before counts as started.
    login({.identity = "0001 'Cy' 00000008 '3'"});
    EXPECT_FALSE(box.checkStartActivity());
}

TEST_F(Activities, OnlyRunningOnesAndThoseOfLaterTodayAreListed) {
    // With the clock at 10:00, sid 6 starts a minute later and is listed, 23 starts tomorrow and
    // is not, and 24 began a minute ago without running and is not. Sid 20 is left out although it
    // runs.
    read("05" + entry(8) + entry(20) + entry(6, false, 60) + entry(23, false, SECONDS_PER_DAY) + entry(24, false, -60));
    EXPECT_THAT(listed(), ElementsAre(8, 6));
}

TEST_F(Activities, APushOfAnUnknownRunMakesTheListStale) {
    // Neither push fits the box: 0063 is sid 99, and 8 is named with id 1 instead of 264.
    feed(box, &ActivityBox::activityActivate, "0063 00000001");
    feed(box, &ActivityBox::activityOver, "0008 00000001");
    EXPECT_FALSE(box.updatastatus);
    feed(box, &ActivityBox::activityActivate, "0008 00000108");
    EXPECT_TRUE(box.getUnreadStatus());

    std::size_t shown = 0;
    // The list is stale, so this sends request 01 and keeps the callback until the reply brings
    // two entries.
    box.getActivities(handler(this, [&](const auto& list) { shown = list.size(); }));
    EXPECT_EQ(takeSent(), (Sent{Port::ACTIVITY_PORT, hex("01")}));
    reply(hex("0000 02" + entry(8) + entry(6)));
    EXPECT_EQ(shown, 2U);
    advance(1);
    feed(box, &ActivityBox::activityOver, "0008 00000108");
    EXPECT_THAT(listed(), ElementsAre(6));
}

TEST_F(Activities, TheFirstRunningActivityOfATypeServes) {
    Goods goods(tables.goods_config.at(1));
    goods.salePrice = 10;
    EXPECT_EQ(goods.getRealPrice(), 10);

    // Sid 9 comes first but is not running, so a search for a running activity has to pass over
    // it.
    read("05" + entry(9, false) + entry(14) + entry(10) + entry(23) + entry(4));
    // The discount takes 10 to 7. At the same rate a price of 1 would be 0.7, and it has to stay 1
    // rather than fall to 0.
    EXPECT_EQ(goods.getRealPrice(), 7);
    goods.salePrice = 1;
    EXPECT_EQ(goods.getRealPrice(), 1);
    EXPECT_EQ(box.getService(ADVANCE_ACTIVITY, ADD_BUILD), 0.2);
    EXPECT_FALSE(box.getService(ADVANCE_ACTIVITY, ADD_SPEED));

    EXPECT_EQ(std::dynamic_pointer_cast<FirstChargeActivity>(box.getRunning(FIRST_CHARGE_ACTIVITY))->getAwards().size(),
              4U);
    // The entry is still in the list as running; the player's status alone takes it out of
    // getRunning.
    player.setStatus(STATUS_FIRST_CHARGE, 1);
    EXPECT_FALSE(box.getRunning(FIRST_CHARGE_ACTIVITY));
}

TEST_F(Activities, TheGrowthPlanRemindsOnceBoughtAndEndsWithItsLastStep) {
    const auto plan = run<GrowActivity>(1);
    EXPECT_FALSE(plan->isRemind);
    // Id 00000101 is sid 1 plus 256. Buying sends action 01, while taking a step sends action 02
    // followed by the step.
    ConnectManager::connect<GetActivityAwardConnect>(plan->id, GrowPlanAction::Buy);
    EXPECT_EQ(takeSent(), (Sent{Port::ACTIVITY_PORT, hex("02 00000101 01")}));
    reply(hex("0000"));
    advance();
    EXPECT_TRUE(plan->isRemind);

    ConnectManager::connect<GetActivityAwardConnect>(plan->id, GrowPlanAction::TakeStep, 1);
    EXPECT_EQ(takeSent(), (Sent{Port::ACTIVITY_PORT, hex("02 00000101 02 01")}));
    reply(hex("0000"));
    // One bit per step taken, with bit 0 for step 1. Nothing further is open until the level rises
    // to 15 (0f), and with all six bits set the plan is over.
    player.setStatus(STATUS_ACTIVITY_DIAMONDGROW, 1);
    advance();
    EXPECT_FALSE(plan->isRemind);

    feed(player, &Player::setLevel, "0f 00000000");
    EXPECT_TRUE(plan->isRemind);
    player.setStatus(STATUS_ACTIVITY_DIAMONDGROW, 0b111111);
    EXPECT_FALSE(plan->hasStarted());
}

TEST_F(Activities, TheStarLadderFollowsTheCampaignUntilItLeavesTheList) {
    const auto ladder = run<BattleActivity>(7);
    for (int battle = 10001; battle <= 10024; ++battle) {
        // Checked before each battle is booked. Before the 24th there are 69 stars and no
        // reminder; after it there are 72 and the reminder is on, so the first step lies between
        // 70 and 72.
        EXPECT_FALSE(ladder->isRemind);
        player.battleContainer().updateBattleStar(battle, 3);
    }
    EXPECT_TRUE(ladder->isRemind);
    ConnectManager::connect<GetActivityAwardConnect>(ladder->id, 1);
    EXPECT_EQ(takeSent(), (Sent{Port::ACTIVITY_PORT, hex("02 00000107 01")}));

    // The test still holds the ladder, so this shows that an activity off the list no longer
    // reacts to new stars, not merely that it was destroyed.
    read("00");
    player.setStatus(STATUS_ACTIVITY_BATTLE, 1);
    EventLog events(COMMAND_ACTIVITY_REMIND);
    player.battleContainer().updateBattleStar(10025, 3);
    EXPECT_TRUE(events.were());
}

TEST_F(Activities, TheSignCycleNeverLeavesItsTenDays) {
    const auto sign = run<GeneralSignAcitivity>(18);
    const auto days = sign->getAwards();
    // Run 274 is the present one, 18 + 256; any other starts over at day 1. Otherwise today is the
    // sign count plus one, or the count itself once signed, wrapped into 1 to 10. So 3 signs give
    // day 4 before signing and day 3 after, 10 unsigned give day 1, and 0 signs marked as signed
    // give day 10 instead of 0.
    const struct {
        int lastRun, signs, signedToday, today, tomorrow;
    } cases[] = {{5, 7, 0, 1, 2},    {274, 3, 0, 4, 5},   {274, 3, 1, 3, 4}, {274, 9, 0, 10, 1},
                 {274, 0, 1, 10, 1}, {274, 10, 1, 10, 1}, {274, 10, 0, 1, 2}};
    for (const auto& [lastRun, signs, signedToday, today, tomorrow] : cases) {
        player.setStatus(STATUS_GENERAL_SIGN_ID, lastRun);
        player.setStatus(STATUS_GENERAL_SIGN_TIMES, signs);
        player.setDailyStatus(DAILY_GENERAL_SIGN_OVER, signedToday);
        EXPECT_TRUE(days.at(today - 1).isToday() && days.at(tomorrow - 1).isNextDay()) << signs << ' ' << signedToday;
    }

    player.setStatus(STATUS_GENERAL_SIGN_ID, 5);
    player.setStatus(STATUS_GENERAL_SIGN_TIMES, 7);
    // Signing in a new run must not build on the 7 signs of run 5: the count starts again, and day
    // 1 stays today with nothing left to remind of.
    sign->bookSign();
    sign->checkRemind();
    EXPECT_TRUE(days[0].isToday() && !days[0].hadGetAward() && !sign->isRemind);
}

TEST_F(Activities, TheVipSignFollowsTheCalendarAndTheVipLevel) {
    const auto sign = run<VipSignAcitivity>(19);
    EXPECT_FALSE(sign->isRemind);
    EXPECT_TRUE(sign->getAwards().at(0).proplist.at(0)->specily);
    // The day is the number of days since the stored date, modulo 10, plus one: 2 gives 3 and 10
    // gives 1. A date one day ahead gives 10, not 0.
    for (const auto& [daysAgo, today] : {std::pair{2, 3}, {3, 4}, {10, 1}, {-1, 10}}) {
        player.setStatus(STATUS_VIP_SIGN_DATE, START - daysAgo * SECONDS_PER_DAY);
        // The last byte is the VIP level 3, and the reminder holds on days 1 to 3.
        feed(player, &Player::setCharge, "00000000 00000000 03");
        EXPECT_EQ(sign->today(), today);
        EXPECT_EQ(sign->isRemind, today <= 3);
    }
}

TEST_F(Activities, TheRechargeLadderPairsItsListsByTheShorter) {
    const auto ladder = run<AccumulatedRechargeActivity>(3);
    const auto head = "0003 00000103 01" + at(0) + "00000000";
    // One limit and two props make one award. The next answer has it the other way round, with
    // limits 100, 500 and 1000 but two props, so 1000 is dropped.
    feed(*ladder, &Activity::bytesdetailRead, head + "01 00000064 02 0012 0013");
    EXPECT_EQ(ladder->getAwards().size(), 1U);
    exchange<ActivityDetailConnect>(ladder, "03 00000103", head + "03 00000064 000001f4 000003e8 02 0012 0013");
    EXPECT_FALSE(ladder->dynamicstatus);
    EXPECT_THAT(ladder->getLimits(), ElementsAre(100, 500));
    EXPECT_EQ(ladder->getCloseChargeLevel(), 0);

    // The first number marks step 1 as taken and the second is 100 charged, which leaves 500 - 100
    // = 400 to the next step.
    exchange<ActivityDynamicInfoConnect>(ladder, "04 00000103", "00000001 00000064");
    EXPECT_EQ(ladder->getCloseChargeLevel(), 400);
    const auto& steps = ladder->getAwards();
    EXPECT_TRUE(steps[0]->canGetAward() && steps[0]->isGetAward() && !steps[1]->canGetAward() &&
                !steps[1]->isGetAward());
    EXPECT_EQ(steps[1]->prop->sid, 19);
}

TEST_F(Activities, TheDailyRankingIsAskedBySid) {
    // Made by hand and not read from a list, so it has no id and the request carries the sid, 0x14
    // or 20.
    const auto ranking = std::make_shared<DailyChargeActivity>();
    // Amounts arrive in hundredths: 0x4e2 is 1250, or 12.5, and 0x32 is 50, or 0.5. A rank that
    // begins with 00 is vacant and becomes a null entry.
    exchange<ActivityDynamicInfoConnect>(ranking, "04 00000014", "02 01 'Bob' 000004e2 00 00000032 0000");
    EXPECT_EQ(ranking->chargeranks.at(0)->cash, 12.5);
    EXPECT_FALSE(ranking->chargeranks.at(1));
    EXPECT_EQ(ranking->mycash, 0.5);
}

TEST_F(Activities, ADrawAndAnExchangePayOut) {
    const auto lucky = run<DiamondLuckyActivity>(21);
    exchange<ActivityDynamicInfoConnect>(lucky, "04 00000115", "02 01 00000032 0000003c 00000064");
    EXPECT_EQ(lucky->maxvalue, 100);
    // The answer holds the diamonds the player has afterwards (0x78, 120), the amount won (0x46,
    // 70) and whether another draw is possible.
    exchange<ActivityBackParmsConnect>(lucky, "05 00000115", "00000078 00000046 00");
    EXPECT_EQ(std::tuple(player.diamond(), lucky->award, lucky->isContinue), std::tuple(120, 70, false));

    const auto trade = run<MapPropActivity>(22);
    // The second offer names item ffff and is dropped. The detail alone sets dynamicstatus, unlike
    // for the recharge ladder.
    exchange<ActivityDetailConnect>(trade, "03 00000116",
                                    "02 07 04 00000001 00000023 0001  08 04 00000001 00000023 ffff");
    ASSERT_EQ(trade->awards.size(), 1U);
    EXPECT_TRUE(trade->dynamicstatus);
    // The request takes the chosen offer from the activity, so itemid has to be set before
    // connecting.
    trade->itemid = trade->awards[0].id;
    exchange<ActivityBackParmsConnect>(trade, "05 00000116 00000007",
                                       "0001 00000051 00 00 00000000 00000000 00 00000000");
    EXPECT_EQ(player.bundleEquip().getLeng(), 1);
}

TEST_F(Activities, GatheringGoalsSkipAnUnknownResource) {
    const auto farm = run<FarmActivity>(25);
    const std::string nothing = " 00000000 00000000 ";
    // Resource 06 is skipped together with its two numbers, otherwise the records after it would
    // be read out of step. Coin has gathered 0x01312d00, or 20000000, and the final 1 marks its
    // first goal as rewarded.
    exchange<ActivityDynamicInfoConnect>(farm, "04 00000119",
                                         "06" + nothing + "01" + nothing + "02" + nothing + "03" + nothing +
                                             "05 01312d00 00000001");
    // Resource 5 is found at index 4 although nothing was sent for resource 4, so the position
    // follows the resource and not the order of arrival.
    Farmdata& coin = *farm->getFarmdata().at(4);
    EXPECT_TRUE(coin.iscompleted(2) && !coin.iscompleted(3) && coin.isCompleteNotReward());

    // Goals count from 1 here and from 0 in the request, so goal 2 is sent as 01 after the
    // resource 05.
    coin.setCurrentIndex(2);
    ConnectManager::connect<GetActivityAwardConnect>(coin);
    EXPECT_EQ(takeSent(), (Sent{Port::ACTIVITY_PORT, hex("02 00000119 05 01")}));
    coin.setHadreward(2);
    EXPECT_EQ(coin.getCopletedCount(), 2);
    EXPECT_FALSE(coin.isCompleteNotReward());
}

} // namespace
} // namespace ironshoal
