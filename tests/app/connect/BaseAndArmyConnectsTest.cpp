/*
 * Checks requests of the base, the army and the commander against a player logged in with known
 * equipment. One group of tests compares the bytes sent and answers with a refusal, which leaves
 * the player as he was, so that many requests fit into one test. The other group answers with
 * success and checks what the client books by itself or reads from the reply. Bodies and replies
 * are written as hex text, with strings in quotes, and a reply begins with its result code, 0000
 * for success.
 */
#include "app/connect/buff/BuffConnects.h"
#include "app/connect/build/BuildConnects.h"
#include "app/connect/chat/ChatConnects.h"
#include "app/connect/enchance/EnchanceConnects.h"
#include "app/connect/equip/EquipConnects.h"
#include "app/connect/fight/FightConnects.h"
#include "app/connect/ginger/GingerConnects.h"
#include "app/connect/honour/HonourConnects.h"
#include "app/connect/mail/MailConnects.h"
#include "app/connect/map/MapConnects.h"
#include "app/connect/player/PlayerConnects.h"
#include "app/connect/prop/PropConnects.h"
#include "app/connect/skill/SkillConnects.h"
#include "app/connect/system/SystemConnects.h"
#include "app/connect/task/TaskConnects.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/fight/FightScene.h"
#include "app/data/map/fleet.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/island.h"
#include "app/data/shop/shopContainer.h"
#include "app/data/skill/MechaEnhancementBox.h"
#include "app/data/skill/SkillBox.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

/// A blue piece with the id 0x21, worn in slot 1, and a white one with the id 0x22 in the bag.
const LoginRecord EQUIPPED{.bag = "0064 0003  0062 0000000a  002a 0000000a  0060 0000000a",
                           .worn =
                               "0000 0003 00000021 05 00 00000000 00000000 00 00000000" + LoginRecord::emptySlots(38),
                           .equipBag = "0032 0001 0001 00000022 00 00 00000000 00000000 00 00000000"};

// The record of a fight as replies carry it. Tests put it straight behind the result code, or
// between the further fields of a reply.
const std::string EMPTY_FIGHT = "01 1e 01 'Ann' '3' 0a 'Foe' '1' 02 00 00 00 00";

class BaseAndArmyConnectsTest : public ModelFixture, public IEventListener {
protected:
    // worn and spare keep pointing to the pieces of the login, wherever a test moves them later.
    // awards holds the latest list only, as each event replaces the one before.
    BaseAndArmyConnectsTest() {
        login(EQUIPPED);
        worn = player.macheEquipBox().getEquip(1);
        spare = player.bundleEquip().getEquipById(0x22);
        addEvent(COMMAND_AWARDS_RECEIVED, handler(this, [this](const AwardList& list) { awards = list; }));
    }

    /// Sends a request and answers it.
    template <class Request, class... Args>
    void ask(const std::string& answer, const Args&... args) {
        // The bytes sent are not looked at here, only what the answer does.
        ConnectManager::connect<Request>(args...);
        reply(hex(answer));
    }

    // Sends without answering, so a test that needs the outcome has to reply itself.
    template <class Request, class... Args>
    void expectSent(Port port, std::string_view body, const Args&... args) {
        ConnectManager::connect<Request>(args...);
        EXPECT_EQ(takeSent(), (Sent{port, hex(body)})) << body;
    }

    /// Checks the bytes of a request, and that a refusal shows its text.
    template <class Request, class... Args>
    void expectWire(Port port, std::string_view body, const Args&... args) {
        SCOPED_TRACE(body);
        expectSent<Request>(port, body, args...);
        // The refusal with code 2 has to show exactly one text, 50002. Taking the ids also empties
        // the list for the next request.
        reply(hex("0002"));
        EXPECT_THAT(screen.takeToastIds(), ElementsAre(50002));
    }

    int owned(int sid) const { return player.bundle().getPropCount(sid); }

    Ref<Equip> worn;
    Ref<Equip> spare;
    AwardList awards;
};

TEST_F(BaseAndArmyConnectsTest, TheBasesRequestsHaveTheirBytes) {
    // Place 17 goes out as 11. Only the two requests that put up a new building name its type as
    // well, as 0002.
    const auto field = std::make_shared<Building>(BUILD_OIL, 17);
    expectWire<BuildConnect>(Port::BUILD, "01 11 0002", field);
    expectWire<BuildLevelupConnect>(Port::BUILD, "02 11", field);
    expectWire<BuildCancelConnect>(Port::BUILD, "03 11", field);
    expectWire<BuildRemoveConnect>(Port::BUILD, "04 11", field);
    expectWire<BuildSpeedupConnect>(Port::BUILD, "06 11", field);
    expectWire<BuildOneKeyNewConnect>(Port::BUILD, "0e 11 0002", field);
    expectWire<BuildOneKeyUplevelConnect>(Port::BUILD, "0f 11", field);

    Product order = Product::initWithMachine(10002, 100, BUILD_INDEX_9, OrderKind::Remould);
    // The delete request names an order by its building and its place in the queue, so the 3 set
    // here is the last byte of its body.
    order.setSortIndex(3);
    expectWire<MachineProductConnect>(Port::BUILD, "07 2712 64 09 02", order);
    expectWire<TechnologyProductConnect>(Port::BUILD, "08 0010 02", Product::initWithTechnology(16));
    expectWire<ProductPropConnect>(Port::BUILD, "09 0006 0a 05", Product::initWithMachine(6, 10, BUILD_INDEX_5));
    expectWire<ProductDeleteConnect>(Port::BUILD, "0a 09 03", order);
    expectWire<ProductSpeedupConnect>(Port::BUILD, "0c 09", order);
    // The plain order above has one byte for the count, 100 as 64. The one-key requests have two,
    // 300 as 012c.
    expectWire<MachineProductOneKeyConnect>(Port::BUILD, "10 2711 012c 08", macheInfo(10001), 300, 8);
    expectWire<MachineRemouldOneKeyConnect>(Port::BUILD, "11 2712 012c 09", macheInfo(10002), 300, 9);
    expectWire<BuyBuildQueueConnect>(Port::BUILD, "12");
    expectWire<AutoBuildSwitchConnect>(Port::BUILD, "13");
    // The refusal above must not have added a queue. The success after it carries no number, so
    // the client itself goes from 2 to 3.
    EXPECT_EQ(player.getBuildCount(), 2);
    ask<BuyBuildQueueConnect>("0000");
    EXPECT_EQ(player.getBuildCount(), 3);
}

TEST_F(BaseAndArmyConnectsTest, TheRequestsThatNoTapSendsHaveTheirBytes) {
    // These are only compared and get no answer. The last two of the test are refused like the
    // others and have to show it.
    expectSent<BuildCompleteConnect>(Port::BUILD, "05 11", std::make_shared<Building>(BUILD_OIL, 17));
    expectSent<ProductCompleteConnect>(Port::BUILD, "0b 07", Product::initWithMachine(10001, 1, BUILD_INDEX_7));
    expectSent<SourceConnect>(Port::BUILD, "0d");
    expectSent<sourcePort::SourceConnect>(Port::SOURCE_PORT, "01");
    // 0x102 has two different bytes and so shows their order: the higher one goes first, as 0102.
    expectSent<BuffOverConnect>(Port::BUFF_PORT, "01 0102", 0x102);
    expectSent<AllianceChatCacheConnect>(Port::PLAYER_PORT, "07");
    expectSent<OneMapNodeConnect>(Port::MAP_DATA, "02 0005 0102", Cell{5, 0x102});
    expectSent<GetRachargeOrderConnect>(Port::CHARGE, "01 'pack' 'A7'", "pack", "A7");
    // Two classes that send the same bytes to the same port.
    expectSent<FightTest>(Port::FIGHT_ENTER, "01");
    expectSent<fightEnterTestConnect>(Port::FIGHT_ENTER, "01");
    expectWire<GingerUpdataConnect>(Port::ENERGY_PORT, "01");
    // The body is empty, so the port alone tells what is asked.
    expectWire<ProduceSourceConnect>(Port::SERVER_TIME_PORT, "");
}

TEST_F(BaseAndArmyConnectsTest, AReplayAndAPageOfAlliancesAreAskedForWithTheirBytes) {
    // A report's id takes four bytes, while the same value as a buff takes two.
    expectWire<mailFightConnect>(Port::MAIL, "09 00000102", 0x102);
    // The first number takes two bytes and the second one: 20 and 10 become 0014 0a.
    expectWire<teamGetTeamConnect>(Port::TEAM, "03 0014 0a", 20, 10);
}

TEST_F(BaseAndArmyConnectsTest, TheArmysRequestsHaveTheirBytes) {
    // The piece now in the slot is sent along with the new one. Slot 1 holds 0x21, while slot 11
    // is empty and sends a zero id.
    expectWire<AttachMacheEquipConnect>(Port::EQUIP_PORT, "01 00000022 00000021 01", spare, 1);
    expectWire<AttachMacheEquipConnect>(Port::EQUIP_PORT, "01 00000022 00000000 0b", spare, 11);
    // The caller gives just the slot, and the id of the piece in it is looked up.
    expectWire<DetachMacheEquipConnect>(Port::EQUIP_PORT, "02 00000021 01", 1);
    expectWire<BatchAttachMacheEquipConnect>(Port::EQUIP_PORT, "03 01 01 00000022", 1,
                                             std::vector<EquipPlacement>{{spare, 1}});
    // The byte after the command tells a worn piece, 00, from one in the bag, 01. A piece in the
    // bag sends slot 00, and the last byte tells whether cores are used.
    expectWire<EquipLevelupConnect>(Port::EQUIP_PORT, "04 00 00000021 01 01", worn, LevelupAid::Cores);
    expectWire<EquipLevelupConnect>(Port::EQUIP_PORT, "04 01 00000022 00 00", spare);
    expectWire<EquipEnhcenmentConnect>(Port::EQUIP_PORT, "05 00 00000021 01 0001 00000022", worn, EquipList{spare});
    expectWire<EquipFreeLotteryConnect>(Port::EQUIP_PORT, "06 02", EquipLottery::Middle);
    expectWire<EquipLotteryConnect>(Port::EQUIP_PORT, "07 03", EquipLottery::High);
    expectWire<EquipSuperLotteryConnect>(Port::EQUIP_PORT, "08");
    expectWire<MechaEnchanceLevelupConnect>(Port::MECHA_ENCHANCE, "01 0002 01",
                                            player.mechaEnhancementBox().getEnhancement(EnhanceType::Attack, 2));
    // The refusals have neither moved the piece nor spent a core.
    EXPECT_EQ(player.macheEquipBox().getEquip(1), worn);
    EXPECT_EQ(owned(ITEM_EQUIP_CORE), 10);

    // Only filled places are sent, each as machine, count and place counted from 0. Places 1 and 5
    // give two stacks: 10001 with 21 is 2711 0015 01, and 10002 with 300 is 2712 012c 05.
    const Formation army{nullptr, std::make_shared<macheInfo>(10001, 21), nullptr, nullptr,
                         nullptr, std::make_shared<macheInfo>(10002, 300)};
    const std::string stacks = "02 2711 0015 01 2712 012c 05";
    fleet out;
    // Calling a fleet back sends its id and nothing else of it.
    out.id = 4;
    expectWire<fightEnterConnect>(Port::FIGHT_PORT, "01 2711" + stacks, army, 10001);
    expectWire<UniverseCopiesFightConnect>(Port::FIGHT_PORT, "02 27e1" + stacks, army, 10209);
    expectWire<UniverserFightIntervalResetConnect>(Port::FIGHT_PORT, "03");
    expectWire<fightNewGuideConnect>(Port::FIGHT_ENTER, "01");
    expectWire<fightAwardConnect>(Port::FIGHT_ENTER, "03 00000000", FightScene());
    expectWire<fightMapConnect>(Port::MAPFIGHT_PORT, "01 0257 0002" + stacks, army, Cell{599, 2});
    expectWire<fightMapQuickBackConnect>(Port::MAPFIGHT_PORT, "02 04", out);
    expectWire<fightMapBackConnect>(Port::MAPFIGHT_PORT, "03 04", out);
}

TEST_F(BaseAndArmyConnectsTest, TheCommandersRequestsHaveTheirBytes) {
    // Both purchases send the shop first and then the goods: shop 1, goods 2.
    Goods goods(tables.goods_config.at(2));
    goods.setShopsid(SHOP_DIAMOND_SID);
    const auto honourGoods = std::make_shared<HonourGoods>();
    honourGoods->id = 9;
    const Skill& skill = *player.skillBox().getSkillBySid(12);
    expectWire<BuyGingerConnect>(Port::ENERGY_PORT, "02");
    expectWire<GetMedalConnect>(Port::HONOUR, "01");
    // Neither this request nor its namesake in playerPort sends the rank it is given, so the
    // bodies are just the command.
    expectWire<MailitaryRankLevelupConnect>(Port::HONOUR, "02", MilitaryRank(2));
    expectWire<HonourShopConnect>(Port::HONOUR, "03");
    expectWire<BuyHonourGoodsConnect>(Port::HONOUR, "04 00000009", honourGoods);
    expectWire<PlayerLeaderupConnect>(Port::PLAYER_PORT, "03");
    expectWire<DailyDiamondGetConnect>(Port::PLAYER_PORT, "04");
    expectWire<PlayerLeaderupByDimaond>(Port::PLAYER_PORT, "06");
    expectWire<GetAllianceRewardConnect>(Port::PLAYER_PORT, "08");
    expectWire<playerPort::MailitaryRankLevelupConnect>(Port::PLAYER_PORT, "09", MilitaryRank(2));
    expectWire<propBuyConnect>(Port::SHOP_PROP, "02 0001 0002", goods);
    expectWire<propBuyUseConnect>(Port::SHOP_PROP, "03 0001 0002", goods);
    expectWire<propUseConnect>(Port::PROP, "01 000e", 14);
    expectWire<SkillLearnConnect>(Port::SKILL_PORT, "01 000c", skill);
    expectWire<SkillLevelupConnect>(Port::SKILL_PORT, "02 000c", skill);
    expectWire<SkillRestConnect>(Port::SKILL_PORT, "03");
    expectWire<SkillLearnByDiamondConnect>(Port::SKILL_PORT, "04 000c", skill);
    expectWire<SkillLevelupByDiamondConnect>(Port::SKILL_PORT, "05 000c", skill);
    // Off is sent as 1. The state that the player keeps once it is confirmed is 0.
    expectWire<serverPushConnect>(Port::PUSH, "04 00000001", ServerPush::Off);
    expectWire<getMailBindContent>(Port::BINGMAIL, "02");
    expectWire<taskCompleteConnect>(Port::TASK, "02 0170", 368);
    // The arguments go out in the other order, 5 before 612. The command byte is the same as that
    // of dailyReceiveConnect, which sends no such number.
    expectWire<dailyCompleteConnect>(Port::DAILY, "01 05 0264", 612, 5);
    expectWire<taskAwardCompleteConnect>(Port::DAILY, "02 03", 3);
    expectWire<dailyGiveupConnect>(Port::DAILY, "03");
    expectWire<dailyReceiveConnect>(Port::DAILY, "01 0264", 612);
    expectWire<dailyRefreshConnect>(Port::DAILY, "04 05", 5);
}

TEST_F(BaseAndArmyConnectsTest, SomeRefusalsAreNotShown) {
    ConnectManager::connect<GuideSaveConnect>(65535);
    ConnectManager::connect<propGetShopListConnect>(SHOP_ALLIANCE_SID);
    ConnectManager::connect<ServerZoonConnect>();
    // Three requests are waiting now and none of them has marked the screen as busy. The gift
    // request follows after this check, so nothing is said about it.
    EXPECT_EQ(screen.busy, std::nullopt);
    ConnectManager::connect<exchangeGiftContent>("GIFT");
    // The requests are taken and refused in the order in which they were sent.
    for (const Sent& expected : {Sent{Port::PLAYER_PORT, hex("02 ffff")}, Sent{Port::SHOP_PROP, hex("01 0002")},
                                 Sent{Port::PUSH, hex("06")}, Sent{Port::EXCHANGEGIFT, hex("01 'GIFT'")}}) {
        EXPECT_EQ(takeSent(), expected);
        reply(hex("0002"));
    }
    EXPECT_TRUE(screen.toasts.empty());
}

// Cores go from 10 to 9 for the try at level 4 and to 5 for the one at level 5, so the prices are
// 1 and 4. The second try fails and is charged all the same.
TEST_F(BaseAndArmyConnectsTest, ALevelUpSpendsItsCoresAtTheOldLevelsPriceWhetherItWorksOrNot) {
    EventLog events(COMMAND_PLAYER_POWER_CHANGE);
    worn->setLevel(4);
    ask<EquipLevelupConnect>("0000 01 05", worn, LevelupAid::Cores);
    EXPECT_EQ(owned(ITEM_EQUIP_CORE), 9);
    advance();
    EXPECT_TRUE(events.were(COMMAND_PLAYER_POWER_CHANGE));

    ask<EquipLevelupConnect>("0000 00", worn, LevelupAid::Cores);
    // The spare lies in the bag and is raised without cores. So neither it nor the failed try
    // before it may report a change of power.
    ask<EquipLevelupConnect>("0000 01 01", spare);
    advance();
    EXPECT_TRUE(events.were());
    EXPECT_THAT((std::array{owned(ITEM_EQUIP_CORE), worn->level, spare->level}), ElementsAre(5, 5, 1));
    // One text for each try: 10133 when it worked, 10134 when it did not.
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(10133, 10134, 10133));
}

TEST_F(BaseAndArmyConnectsTest, PiecesMoveBetweenTheSlotsAndTheBag) {
    Ref<Equip> takenOff;
    // The reply is a bare success, so the client swaps the pieces itself and hands the one taken
    // off to the callback.
    ask<AttachMacheEquipConnect>("0000", spare, 1,
                                 handler(this, [&](const Outcome<Ref<Equip>>& outcome) { takenOff = outcome.value; }));
    EXPECT_EQ(takenOff, worn);
    EXPECT_THAT(player.bundleEquip().getAllEquips(), ElementsAre(worn));

    // From here on spare is in the slot and worn in the bag. Enhancing uses worn up, and the reply
    // brings the new values of spare, level 1 and 0x32, that is 50, points.
    ask<EquipEnhcenmentConnect>("0000 0001 00000022 00 01 00000032 00000000 00 00000000", spare, EquipList{worn});
    ask<DetachMacheEquipConnect>("0000", 1);
    // Only spare comes back to the bag, which shows that worn is gone. In the bag its position is
    // -1.
    EXPECT_THAT(player.bundleEquip().getAllEquips(), ElementsAre(spare));
    EXPECT_THAT((std::array{spare->enhancementLevel, spare->exps, spare->currentPosition}), ElementsAre(1, 50, -1));
}

TEST_F(BaseAndArmyConnectsTest, DrawsFillTheBagAndAreShown) {
    // A piece as draws return it. The id is written as eight hex digits, so 100 becomes 00000064.
    const auto piece = [](int id) { return fmt::format("0002 {:08x} 00 00 00000000 00000000 00 00000000", id); };
    ask<EquipFreeLotteryConnect>("0000" + piece(100), EquipLottery::High);
    EXPECT_EQ(awards.size(), 1U);
    // The next free draw is 345600 seconds, or four days, after the client's current time.
    EXPECT_EQ(player.macheEquipBox().getLotteryCD(EquipLottery::High), START + 345600);

    std::string ten = "0000";
    for (int id = 1; id <= 10; ++id) {
        ten += piece(id);
    }
    ask<EquipSuperLotteryConnect>(ten);
    // The spare, the free draw and the ten make 12. The ids all differ, so no piece takes the
    // place of another.
    EXPECT_EQ(player.bundleEquip().getLeng(), 12);
    // The ten records differ only in their ids, yet the first award is marked and the last is not.
    EXPECT_TRUE(awards.at(0)->specily);
    EXPECT_FALSE(awards.at(9)->specily);
}

TEST_F(BaseAndArmyConnectsTest, FightsComeBackAsRecords) {
    Ref<FightScene> fight;
    const auto keep = handler(this, [&](const Outcome<Ref<FightScene>>& outcome) { fight = outcome.value; });
    // The reply has the fight's id and the copy before the record, and behind it the day's count
    // and a time, which go into the two daily states.
    ask<UniverseCopiesFightConnect>("0000 00000009 27e1 00" + EMPTY_FIGHT + "00000003" + at(600), Formation{}, 10209,
                                    keep);
    EXPECT_EQ(fight->getId(), 9);
    EXPECT_EQ(player.getDailyStatus(DAILY_UNIVERSECOPY_RECORD), 3);
    EXPECT_EQ(player.getDailyStatus(DAILY_UNIVERSECOPY_DATE), START + 600);
    ask<UniverserFightIntervalResetConnect>("0000");
    EXPECT_EQ(player.getDailyStatus(DAILY_UNIVERSECOPY_DATE), 0);

    ask<fightNewGuideConnect>("0000" + EMPTY_FIGHT, keep);
    EXPECT_TRUE(fight->isbackPlay);
    // A refusal calls the callback too, with an empty value. The fight kept from the success
    // before is what makes this visible.
    ask<fightNewGuideConnect>("0002", keep);
    EXPECT_EQ(fight, nullptr);
}

TEST_F(BaseAndArmyConnectsTest, HonourAndEnhancementAreBookedByTheClient) {
    // Fetching counts as done even when it brings nothing: the time is set and there is no award
    // to show.
    ask<GetMedalConnect>("0000 00000000");
    EXPECT_EQ(player.getStatus(STATUS_HONOUR_METAL_GET), START);
    EXPECT_TRUE(awards.empty());
    ask<GetMedalConnect>("0000 00000003");
    EXPECT_EQ(awards.at(0)->count, 3);

    EXPECT_TRUE(MilitaryRank(2).checkCanLevelup());
    ask<MailitaryRankLevelupConnect>("0000", MilitaryRank(2));
    // The reply only confirms, so the client sets the rank, takes the medals and grants both kinds
    // of glory. 11 medals remain, the 3 just fetched included.
    EXPECT_THAT(
        (std::array{player.mailitaryRankLevel(), owned(ITEM_HONOUR_MEDAL), player.defandGlory(), player.attackGlory()}),
        ElementsAre(1, 11, 35, 30));
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(10122, MilitaryRank(2).getName())));

    const auto goods = std::make_shared<HonourGoods>();
    // The price read from these bytes is 4 medals and 5 glory, which takes 11 to 7 and 35 to 30
    // below.
    feed(*goods, &HonourGoods::bytesRead, "00000009 00 0029 0001 00 0004 0005");
    ask<BuyHonourGoodsConnect>("0000", goods);
    EXPECT_THAT((std::array{owned(ITEM_HONOUR_MEDAL), player.defandGlory(), owned(ITEM_LUCKY_COIN)}),
                ElementsAre(7, 30, 1));

    const auto line = player.mechaEnhancementBox().getEnhancement(EnhanceType::Attack, 2);
    ask<MechaEnchanceLevelupConnect>("0000", line);
    EXPECT_THAT((std::array{line->level, owned(ITEM_ENHANCEMENT_MATERIAL)}), ElementsAre(1, 8));
}

TEST_F(BaseAndArmyConnectsTest, RepliesSetWhatTheyConfirm) {
    // A login of its own, as the test needs a learned skill to reset and a buff whose status can
    // change.
    login({.skills = "01 0001 04", .buffs = "01 0001 0064" + at(0) + "00278d00 00"});
    ask<SkillRestConnect>("0000 0003");
    EXPECT_EQ(player.skillBox().getSkillBySid(1)->level, 0);
    EXPECT_EQ(player.getStatus(STATUS_SKILLREST_COUNT), 3);
    ask<DailyDiamondGetConnect>("0000");
    EXPECT_EQ(player.buffBox().getBuffBySid(BUFF_VIP_MONTH)->status, 1);
    ask<serverPushConnect>("0000", ServerPush::Off);
    EXPECT_EQ(player.pushstate(), 0);
    ask<getMailBindContent>("0000 01");
    EXPECT_TRUE(player.isbind());
    // Name and hours agree here, 8 times 3600 being 28800. The next name is no real zone, so its
    // 3600 can only come from the one hour given behind it.
    ask<ServerZoonConnect>("0000 'Asia/Shanghai' 00000000 08");
    EXPECT_EQ(serverTimer.serverTimeZoon(), 28800);
    ask<ServerZoonConnect>("0000 'Mars/Olympus' 00000000 01");
    EXPECT_EQ(serverTimer.serverTimeZoon(), 3600);
    // The diamond shop is asked for but the reply holds shop 2, the alliance's. The client goes by
    // the reply.
    ask<propGetShopListConnect>("0000 0002 01 0002 00000005 00000001 00 00 00", SHOP_DIAMOND_SID);
    EXPECT_TRUE(player.shop().hasShop(SHOP_ALLIANCE_SID));
}

TEST_F(BaseAndArmyConnectsTest, TasksAndSkillsMoveTheGuideOn) {
    int step = 1602;
    std::vector<int> finished;
    // Only one step is current at a time, and finished records what the requests report as done.
    guidance.check = handler(this, [&](int asked) { return asked == step; });
    guidance.finishStep = handler(this, [&](int done) { finished.push_back(done); });
    ask<taskCompleteConnect>("0000", 368);
    step = 1702;
    // The refused task must not finish step 1702. The accepted one after it does, so 1702 is in
    // the list once.
    ask<taskCompleteConnect>("0002", 1);
    ask<taskCompleteConnect>("0000", 1);
    // Learning a skill reports 1903 although check still holds only for 1702.
    ask<SkillLearnConnect>("0000", *player.skillBox().getSkillBySid(1));
    EXPECT_THAT(finished, ElementsAre(1602, 1702, 1903));
}

} // namespace
} // namespace ironshoal
