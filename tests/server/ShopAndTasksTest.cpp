/*
 * Checks that items, purchases, receipts, daily claims and tasks pay exactly what they should, and
 * only once. The tests share one commander, `ann`, who is logged in before the test body runs. The
 * helpers set up goods, deeds or the running activity through `arrange`, which drops the resulting
 * pushes; the tests then send requests and compare result codes with copied state.
 */
#include "ServerFixture.h"
#include "app/config/DailyAwards.h"
#include "server/activities/Activities.h"
#include "server/army/Campaign.h"
#include "server/buffs/Buffs.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"
#include "server/tasks/Tasks.h"

namespace ironshoal::server {
namespace {

class ShopAndTasks : public ServerFixture {
protected:
    int count(int item) { return numberIn(stateOf<Bag>(ann).items, item); }
    std::int64_t diamonds() { return stateOf<Purse>(ann).diamonds; }
    void give(const Assets& assets) {
        arrange(ann, [&](Context& context) { grant(context, assets); });
    }
    void perform(Deed deed) {
        arrange(ann, [&](Context& context) { context.announce(deed); });
    }
    /// Makes this the only activity that runs.
    void hold(ActivityService service) {
        // The service must have a row in the activity table, since the found row is used directly.
        // Replacing the whole list is what removes the other activities.
        const int sid = std::ranges::find(tables.activity_config, service, &ActivityRow::type)->sid;
        arrange(ann, [&](Context& context) { context.store().edit<Activities>().listed = {{sid, 1}}; });
    }
    Result redeem(const std::string& product, const std::string& receipt) {
        return ann.resultOf(Port::Recharge, body(1).writeUTF(product).writeUTF(receipt));
    }

    RawClient ann = enter();
};

TEST_F(ShopAndTasks, OnlyAHeldAndUsableItemIsUsed) {
    const auto use = [&](int item) { return ann.resultOf(Port::Item, body(1).writeShort(item)); };
    give({.items = {{17, 1}, {13, 1}}});
    EXPECT_EQ(use(17), Result::Ok);
    EXPECT_EQ(use(17), Result::NoItems);
    // The medals are held, yet they cannot be used this way, and the refusal leaves all 5 in the
    // bag.
    EXPECT_EQ(use(ITEM_SKILL_MEDAL), Result::Refused);
    EXPECT_EQ(count(ITEM_SKILL_MEDAL), 5);
    EXPECT_EQ(use(13), Result::Ok);
    EXPECT_EQ(stateOf<Buffs>(ann).running.size(), 5U);
}

TEST_F(ShopAndTasks, APurchaseCostsTheDiscountedPriceAndNothingWhenItFails) {
    const auto shop = [&](int type, int goods) {
        return ann.resultOf(Port::Shop, body(type).writeShort(1).writeShort(goods));
    };
    hold(DISCOUNT_ACTIVITY);
    // Taken before the failing purchases, so the difference of 38 below also proves that none of
    // them cost anything.
    const auto before = diamonds();
    EXPECT_EQ(shop(2, 16), Result::NoDiamonds);
    EXPECT_EQ(shop(2, 9999), Result::NotFound);
    EXPECT_EQ(shop(3, ITEM_SKILL_MEDAL), Result::Refused);
    EXPECT_EQ(shop(3, 22), Result::Ok);
    EXPECT_EQ(before - diamonds(), 38); // 40 at 5% off.
    // The goods take effect at once: the shield runs and nothing is put into the bag.
    EXPECT_EQ(count(22), 0);
    EXPECT_TRUE(stateOf<Buffs>(ann).running.contains(BUFF_PEACE_SHIELD));
}

TEST_F(ShopAndTasks, AReceiptIsRedeemedOnceAndOnlyTheFirstBringsGifts) {
    hold(FIRST_CHARGE_ACTIVITY);
    const auto before = diamonds();
    EXPECT_EQ(redeem("7", "a"), Result::NotFound);
    // The repeated receipt "a" is answered with `Ok` but brings nothing, so three requests pay 460
    // diamonds twice. The gift item comes once, though two receipts were new.
    for (const char* receipt : {"a", "a", "b"}) {
        EXPECT_EQ(redeem("3", receipt), Result::Ok);
    }
    EXPECT_EQ(diamonds() - before, 2 * 460);
    EXPECT_EQ(stateOf<Profile>(ann).vipLevel, 2);
    EXPECT_EQ(count(15002), 1);
}

TEST_F(ShopAndTasks, TheCardAndTheSignInPayOnceADay) {
    EXPECT_EQ(ann.resultOf(Port::Player, body(4)), Result::NoMonthlyCard);
    redeem("99", "a");
    // The sign-in counts through five days and then starts again at 1. Each claim is repeated at
    // once to show that it is closed until the next day.
    for (const int day : {1, 2, 3, 4, 5, 1}) {
        EXPECT_EQ(ann.ask(Port::DailyAward, body(1)).body.readByte(), day);
        EXPECT_EQ(ann.resultOf(Port::DailyAward, body(1)), Result::AlreadyTaken);
        EXPECT_EQ(ann.resultOf(Port::Player, body(4)), Result::Ok);
        EXPECT_EQ(ann.resultOf(Port::Player, body(4)), Result::AlreadyTaken);
        advance(DAY);
        // The name is the same, so this is a new login of the same commander.
        ann = enter();
    }
}

TEST_F(ShopAndTasks, TheFortiethSearchFindsTheGrandPrize) {
    give({.items = {{ITEM_LUCKY_COIN, 1}}});
    // With 39 searches on record, the next one is the fortieth. It spends the only coin, so the
    // search after it is refused for want of one.
    arrange(ann, [](Context& context) { setStatus(context, STATUS_TREASURE_COUNT, 39); });
    EXPECT_EQ(ann.ask(Port::Treasure, body(3)).body.readByte(), 0);
    EXPECT_EQ(count(13), 3);
    EXPECT_EQ(ann.resultOf(Port::Treasure, body(3)), Result::NoItems);
}

TEST_F(ShopAndTasks, NoAwardIsPaidUnearnedOrTwice) {
    // Sends the same five claims in a fixed order, so that one list of results can be compared
    // before anything is earned, once it is earned, and after it is paid.
    const auto results = [&] {
        return std::vector{ann.resultOf(Port::Task, body(2).writeShort(1)),
                           ann.resultOf(Port::DailyTask, body(1).writeByte(8).writeShort(636)),
                           ann.resultOf(Port::DailyTask, body(1).writeByte(9).writeShort(637)),
                           ann.resultOf(Port::DailyTask, body(2).writeByte(2)),
                           ann.resultOf(Port::Achievement, body(1).writeShort(17))};
    };
    EXPECT_EQ(results(), std::vector(5, Result::NotEarned));

    // A star on the first battle is written into the state, while signing and donating are
    // announced as deeds.
    arrange(ann, [&](Context& context) { context.state<Campaign>().stars[tables.battle_config.begin()->sid] = 1; });
    perform({DeedKind::SignedForAlliance});
    for (int donation = 0; donation < 10; ++donation) {
        perform({DeedKind::Donated, 1, 50});
    }
    EXPECT_EQ(results(), std::vector(5, Result::Ok));
    // The paid main task has left the list, so it is not found, and task 2 stands there once in
    // its place. The achievement answers as not earned instead of already taken.
    EXPECT_EQ(results(), (std::vector{Result::NotFound, Result::AlreadyTaken, Result::AlreadyTaken,
                                      Result::AlreadyTaken, Result::NotEarned}));
    EXPECT_EQ(std::ranges::count(stateOf<Tasks>(ann).main, 2, &Task::sid), 1);
}

} // namespace
} // namespace ironshoal::server
