/*
 * Feeds hand-written server bytes to the award, task, achievement and shop models and checks the
 * resulting state, events, toasts and requests. A test either hands a record straight to a
 * container, or starts a request, takes the sent frame and answers it with a reply that opens with
 * a two-byte result, 0000 meaning success. Later steps build on the state left by earlier ones, so
 * their order matters. Several inputs hold a sid that the tables don't know, to show that the
 * record is dropped without upsetting its neighbours.
 */
#include "app/connect/achievement/AchievementConnects.h"
#include "app/connect/daily/DailyConnects.h"
#include "app/data/achievement/achievementContainer.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/shop/shopContainer.h"
#include "app/data/task/taskContainer.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

template <class Records>
std::vector<int> sids(const Records& records) {
    std::vector<int> result;
    for (const auto& record : records) {
        result.push_back(record->sid);
    }
    return result;
}

using Rewards = ModelFixture;

TEST_F(Rewards, TheOnlineAwardWaitsBecomesReadyAndRunsOut) {
    auto& box = model.onlineAward;
    // The wait began 298 seconds ago, so the two checks fall at 299 and 302 seconds and the award
    // must become ready between them.
    player.setDailyStatus(DAILY_SECRETAWARD_TIME, START - 298);
    box.init();
    // Calling init twice must not double the announcement: the log expects exactly one update.
    box.init();
    EventLog events(COMMAND_ONLINEAWARD_UPDATE);
    advance(1);
    EXPECT_FALSE(box.readyflag);
    advance(3);
    EXPECT_TRUE(box.readyflag);
    EXPECT_TRUE(events.were(COMMAND_ONLINEAWARD_UPDATE));
    EXPECT_EQ(box.awards.size(), 3U);

    ConnectManager::connect<OnlineAwardGetConnect>();
    EXPECT_EQ(takeSent(), (Sent{Port::DAILY_SIGN, hex("02")}));
    // The next award is due 900 seconds after the time sent: START - 895 + 900 = START + 5. The
    // clock stands at START + 4, so it isn't ready yet.
    reply(hex("0000 01" + at(-895)));
    EXPECT_EQ(std::pair(box.endtime, box.readyflag), std::pair(START + 5, false));
    ConnectManager::connect<OnlineAwardGetConnect>();
    reply(hex("0000 04" + at(0)));
    advance(3);
    EXPECT_TRUE(box.overflag && !box.readyflag);
}

TEST_F(Rewards, SigningInAndDrawingAreBooked) {
    EventLog events(COMMAND_DAILYSIGN_UPDATE);
    ConnectManager::connect<DailysignConnect>();
    EXPECT_EQ(takeSent(), (Sent{Port::DAILY_SIGN, hex("01")}));
    reply(hex("0000 03"));
    EXPECT_EQ(std::pair(player.getStatus(STATUS_DAILYSIGN_COUNT), player.getDailyStatus(DAILY_IS_SIGNED)),
              std::pair(3, 1));
    EXPECT_TRUE(events.were(COMMAND_DAILYSIGN_UPDATE));

    std::vector<std::vector<int>> won;
    const auto keep = handler(this, [&](const Outcome<Award>& got) { won.push_back(sids(got.value.getAwards())); });
    ConnectManager::connect<DailyLotteryConnect>(keep);
    ConnectManager::connect<LotteryForTenConnect>(keep);
    ConnectManager::connect<DailyLotteryUseLuckycoinConnect>(keep);
    // The replies answer the three draws in the order they were started. 0012 is sid 18 and 2711
    // is 10001, while the award of type 01 is sent with sid 0 and listed as 15000. 0b sets the
    // treasure count to 11. The refusal 0009 still calls the handler, with no awards, and shows a
    // toast.
    for (const auto& [body, answer] : {std::pair{"01", "0000 01 02 0012 0001 00"},
                                       {"02", "0000 0b 02 01 0000 0064 00 03 2711 0002 01"},
                                       {"03", "0009"}}) {
        EXPECT_EQ(takeSent(), (Sent{Port::LOTTERY_PORT, hex(body)}));
        reply(hex(answer));
    }
    EXPECT_EQ(won, (std::vector<std::vector<int>>{{18}, {15000, 10001}, {}}));
    EXPECT_EQ(player.getStatus(STATUS_TREASURE_COUNT), 11);
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(50009));
}

TEST_F(Rewards, MainTasksSkipUnknownOnesAndListTheDoneFirst) {
    auto& tasks = player.taskContainer();
    // A record is a sid and two bytes, the first being 01 for a done task. ffff and 0283 (643) are
    // dropped although marked done.
    feed(tasks, &taskContainer::bytesRead, "0006 0001 00 00 0002 01 01 ffff 01 00 0283 01 00 0003 00 00 0004 01 00");
    EXPECT_THAT(sids(tasks.getTasklist()), ElementsAre(2, 4, 1, 3));

    // Task 3 is already listed, so it changes state and joins the done ones behind 4. Task 5 is
    // new and goes to the end.
    feed(tasks, &taskContainer::updateTask, "0003 01 00");
    feed(tasks, &taskContainer::updateTask, "0005 00 00");
    tasks.deleteTask(2);
    EXPECT_THAT(sids(tasks.getTasklist()), ElementsAre(4, 3, 1, 5));
    EXPECT_TRUE(tasks.isThreadTaskComplete() && !tasks.isdailyTaskComplete());
}

TEST_F(Rewards, ProgressIsMeasuredAtHomeUntilTheServerSaysDone) {
    login({.troops = "01 2711 00000004"});
    taskInfo task;
    task.type = TaskType::MechaCount;
    task.targeid = 10001;
    task.namevalue = 9;
    EXPECT_EQ(task.getProgressStr(), "Progress: 4/9 mechas");
    // Once done, the task reports its full 9, although the player still owns four mechas.
    task.state = TaskState::Done;
    EXPECT_EQ(task.getProgress(), 9);
}

TEST_F(Rewards, DailyTasksKeepTheirPlacesPastAnUnknownOne) {
    auto& tasks = player.taskContainer();
    // Task 614 has no row.
    feed(tasks, &taskContainer::bytesDailyRead, "00000002 02 0266 00 01 0005 0264 00 00");
    // The unknown task 614 takes index 0, and its optional number 0005 must be read past or task
    // 612 would start at the wrong byte. The last 00 of 612 says that no number follows.
    const auto task = tasks.getDailyBysid(612);
    EXPECT_EQ(task->index, 1);
    EXPECT_FALSE(task->condition);
    EXPECT_TRUE(tasks.getTaskisCompletes(1) && !tasks.getTaskisCompletes(2));

    feed(tasks, &taskContainer::updateDailyTask, "01 0264 01 01 0003");
    // Task 613 isn't listed and the message ends right after its sid, so reading on for a state
    // would run past the end.
    feed(tasks, &taskContainer::updateDailyTask, "01 0265");
    EXPECT_EQ(task->condition, 3);
    EXPECT_TRUE(tasks.isdailyTaskCompleteByType(task->category));
    tasks.dailyCompeleteState(612);
    EXPECT_EQ(tasks.getDailyCountByType(task->category), 1);
    EXPECT_FALSE(tasks.isTaskComplete());

    // A refresh replaces the whole daily list, so 612 disappears.
    feed(tasks, &taskContainer::refreshDailyOnly, "01 0265 00 00");
    EXPECT_TRUE(!tasks.getDailyBysid(612) && tasks.getDailyBysid(613));
}

TEST_F(Rewards, AchievementsMoveThroughTheirStages) {
    // Achievements 12 and 13 share a tab, and have the four goals 100, 800, 6000 and 12000.
    auto& box = player.achievement();
    // Achievement 12 stands at 799 (031f), one short of its second goal, and 13 at 12000 (2ee0),
    // its last, so 13 is listed first. The unknown 99 (0063) is dropped, which makes 13 list[1].
    feed(box, &achievementContainer::bytesRead, "03 000c 0000031f 01 0063 00000000 00 000d 00002ee0 03");
    EXPECT_THAT(sids(box.getListBytype(2)), ElementsAre(13, 12));

    ConnectManager::connect<achievementCompleteConnect>(13);
    EXPECT_EQ(takeSent(), (Sent{Port::ACHIEVEMENT, hex("01 000d")}));
    reply(hex("0000"));
    EXPECT_EQ(std::pair(box.list[1]->index, box.list[1]->ismax), std::pair(4, true));
    EXPECT_FALSE(box.isComplete());
    feed(box, &achievementContainer::updateSingle, "000c 00000320 01");
    EXPECT_TRUE(box.isAchCompleteByType(2));

    const auto& restarting = *std::ranges::find_if(tables.achievement_config, &AchievementRow::isbool);
    // Stages are sent counting from 0 but index counts from 1: the 00 here becomes 1, and upLevel
    // makes it 2. For an isbool row the progress, 99 here, also starts again at 0.
    feed(box, &achievementContainer::bytesRead, fmt::format("01 {:04x} 00000063 00", restarting.sid));
    box.upLevel(restarting.sid);
    EXPECT_EQ(std::pair(box.list[0]->index, box.list[0]->num), std::pair(2, 0));
}

using Shops = ModelFixture;

TEST_F(Shops, GoodsAreFoundByWhatTheySellAndEachReplyReplacesOneShop) {
    const GoodsRow& piece = *std::ranges::find(tables.goods_config, GoodsType::Equipment, &GoodsRow::type);
    const std::string terms = " 0000000a 00000001 00 00 03 ";
    auto& shop = player.shop();
    // The unknown ffff must have its terms read as well, or goods 1 behind it would be misread.
    feed(shop, &shopContainer::bytesRead, "0001 02 ffff" + terms + "0001" + terms);
    feed(shop, &shopContainer::bytesRead, fmt::format("0002 01 {:04x}", piece.sid) + terms);
    EXPECT_THAT(sids(shop.getShopBySid(SHOP_DIAMOND_SID)), ElementsAre(1));
    // Without the equipment type the lookup doesn't match a piece, even with the right content
    // sid.
    EXPECT_FALSE(shop.getExactGoods(SHOP_ALLIANCE_SID, piece.content));
    const auto goods = shop.getExactGoods(SHOP_ALLIANCE_SID, piece.content, SHOP_EQUIP_TYPE);
    EXPECT_EQ(std::pair(goods->levellimit, goods->getContent()->sid), std::pair(3, piece.content));

    shop.requestAllGoods();
    EXPECT_EQ(takeSent(), (Sent{Port::SHOP_PROP, hex("01 0001")}));
    EXPECT_TRUE(sentFrames().empty() && !shop.hasShop(SHOP_ALLIANCE_SID));
}

TEST_F(Shops, TheHonourShopIsFetchedOnceAndARefusalIsNotRepeatedForEver) {
    shopContainer::HonourList list;
    const auto keep = handler(this, [&](const auto& goods) { list = goods; });
    player.shop().getHonourshopDatas(keep);
    // The first refusal leads to one more attempt; after the second nothing further is sent.
    reply(hex("0009"));
    reply(hex("0009"));
    EXPECT_TRUE(sentFrames().empty());

    player.shop().getHonourshopDatas(keep);
    reply(hex("0000 03 00000001 00 0012 0001 00 0005 0000  00000002 02 2711 0001 03 0005 0009  00000003 01 ffff 0001 "
              "00 0005 0000"));
    ASSERT_EQ(list.size(), 2U);
    list[0]->buy();
    list[1]->buy();
    EXPECT_EQ(player.bundle().getPropCount(18), 1);
    EXPECT_EQ(list[1]->getDesc(), "");
    // The list is kept after a success, so asking again sends nothing.
    player.shop().getHonourshopDatas(keep);
    EXPECT_TRUE(sentFrames().empty());
}

} // namespace
} // namespace ironshoal
