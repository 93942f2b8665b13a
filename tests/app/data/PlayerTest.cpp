/*
 * Tests how the player object is filled, refreshed and changed. A LoginRecord holds hex text for
 * the sections of the login message; a test sets the sections it needs, the rest keep their
 * defaults, and login sends the whole through the player's bytesRead into the player's fields and
 * boxes. Later pushes go through single setters with feed. Two rules run through the tests: a
 * message that cannot be read in full raises WireError, and one box object serves all logins, so
 * references to it stay valid. Events are collected by an EventLog that must exist before the
 * change it is to see.
 */
#include "app/config/Balance.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/StatusPool.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/island.h"
#include "app/data/skill/MechaEnhancementBox.h"
#include "app/data/skill/SkillBox.h"
#include "app/data/technology/TechnologyBox.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

using PlayerTest = ModelFixture;

// A record with no default-looking values: numbers that lie side by side differ, so two fields
// read in the wrong order show up in the checks.
LoginRecord developedPlayer() {
    LoginRecord record;
    // In order: coins 257, level 21, experience 514, ginger 17, leader level 3 and military rank
    // 1.
    record.progress = "00000101 15 00000202 0011 03 01";
    record.standing = "00000005 06 00000007 00000008 00000009 0000000a 0000000b 01";
    record.alliance = "0000000c 'Tide'";
    record.status = "0001 0003 0000076f";
    record.dailyStatus = "0001 0002 00000002";
    record.attributes = "0001 'motto' 'onward'";
    // The bag has 100 places and lists three. The middle one is empty, and an empty place is just
    // 0000, with no count behind it.
    record.bag = "0064 0003  0029 00000004  0000  0060 00000005";
    record.troops = "01 2711 00000032";
    record.damaged = "01 2712 00000003";
    record.defence = "01 2711 000a 05";
    record.stars = "0001 2711 03";
    record.research = "01 0001 04";
    record.enhancements = "01 0002 06";
    record.skills = "01 0003 07";
    record.bookmarks = "01 'Home' 0001 0002 01";
    // This buff has one more byte than those in the other tests, its status. The duration 00278d00
    // is 2592000 seconds, or 30 days.
    record.buffs = "01 0009 0064 6b000000 00278d00 01";
    // An empty slot, the worn piece and 38 more empty ones make 40. The piece is second, so its
    // position is 1, counted from 0.
    record.worn = "0000 0003 00000021 0a 02 00000000 00000019 00 00000000" + LoginRecord::emptySlots(38);
    record.equipBag = "0032 0002 0000 0001 00000022 00 00 00000000 00000000 00 00000000";
    return record;
}

TEST_F(PlayerTest, TheLoginRecordFillsEveryFieldAndBox) {
    int guideStep = 0;
    // The step is reported while the login is being read, so the handler has to be in place first.
    // It receives 0000076f, which is 1903.
    guidance.setCurrentStep = handler(this, [&](int step) { guideStep = step; });
    EventLog events(COMMAND_PLAYER_BYTESREAD);
    // The server's number is not part of the login record, yet the instance code below needs it,
    // after the player id 7.
    player.setServerSid("12");
    login(developedPlayer());

    EXPECT_THAT((std::array{player.sid(), player.id(), player.coin(), player.level(), player.exps(), player.ginger(),
                            player.leaderlevel(), player.mailitaryRankLevel()}),
                ElementsAre(1, 7, 257, 21, 514, 17, 3, 1));
    EXPECT_THAT(
        (std::array{player.reputation(), player.reputationLevel(), player.attackGlory(), player.defandGlory(),
                    player.diamond(), player.charge(), player.tempcharge(), player.vipLevel(), player.teamid()}),
        ElementsAre(5, 6, 7, 8, 9, 10, 11, 1, 12));
    EXPECT_THAT((std::array{player.x(), player.y(), player.metail(), player.oil(), player.ti(), player.ura()}),
                ElementsAre(100, 200, 10000, 20000, 30000, 500));
    // Joins name, icon, team name and motto, so one comparison covers the four texts.
    EXPECT_EQ(player.name() + player.icon() + player.teamName() + player.attributes().at("motto"), "Ann3Tideonward");
    EXPECT_EQ(player.getInstanceCode("seen"), fmt::format("seen-7-12-{}", system.getCountry()));
    EXPECT_EQ(player.troopsCount(), 63 + 6 + 6);
    EXPECT_EQ(player.getMaxBuildCount(), 3);
    EXPECT_EQ(player.getBuyGingerCost(), 15);

    EXPECT_EQ(player.bundle().getPropCount(ITEM_HONOUR_MEDAL), 5);
    EXPECT_EQ(player.island().getMachaCountBySid(10001), 50);
    EXPECT_EQ(player.island().getHurtsTroop().at(0)->sid, 10002);
    EXPECT_EQ(player.island().getDefTroops().at(0)->fleetIndex, 5);
    EXPECT_EQ(player.battleContainer().getStarCount(), 3);
    EXPECT_EQ(player.technologyBox().getTechnology(1)->level, 4);
    EXPECT_EQ(player.mechaEnhancementBox().getEnhancement(EnhanceType::Attack, 2)->level, 6);
    EXPECT_EQ(player.skillBox().getSkillLevelByType(ADD_ERUPT), 7);
    EXPECT_EQ(player.buffBox().getBuffBySid(BUFF_VIP_MONTH)->status, 1);
    EXPECT_EQ(player.macheEquipBox().getEquip(1)->currentPosition, 1);
    EXPECT_EQ(player.bundleEquip().getEquipById(0x22)->sid, 1);
    EXPECT_EQ(guideStep, 1903);
    EXPECT_TRUE(events.were(COMMAND_PLAYER_BYTESREAD));
}

TEST_F(PlayerTest, ALoginRecordThatIsCutTooLongOrSenselessIsRefused) {
    EventLog events(COMMAND_PLAYER_BYTESREAD);
    const Bytes whole = developedPlayer().bytes();
    // Cuts the message at every length from 0 up to one byte short. ASSERT stops at the first
    // length that is wrongly accepted and prints it.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        ByteBuffer cut(Bytes(whole.begin(), end));
        ASSERT_THROW(player.bytesRead(cut), WireError) << end - whole.begin();
    }
    // The first record has one byte left over at the end; the second is complete but ends in a
    // military rank of 16, which is out of range.
    for (const LoginRecord& record :
         {LoginRecord{.equipBag = "0032 0000 00"}, LoginRecord{.progress = "000003e8 0a 00000064 0014 00 10"}}) {
        ByteBuffer data(record.bytes());
        EXPECT_THROW(player.bytesRead(data), WireError);
    }
    // The event is sent only after a complete read, so none of the refused messages may have
    // raised it.
    EXPECT_TRUE(events.were());
}

TEST_F(PlayerTest, UnknownSidsAreSkippedWithTheirBytes) {
    // In these lists an unknown sid stands in front of a known one where there are two. Unless the
    // skipped entry's bytes are used up exactly, the known one behind it is misread.
    login({.bag = "0064 0002 eeee 00000001 0029 00000002",
           .buildings = "02 00ee 14 01 00000000 00000000  0006 07 01 00000000 00000000 02 eeee 0001 00000001 00000001 "
                        "2711 0001 00000002 00000000",
           .troops = "02 eeee 00000001 2711 00000003",
           .defence = "02 eeee 0001 00 2711 0001 06",
           .research = "01 eeee 01",
           .enhancements = "01 eeee 01",
           .skills = "02 eeee 01 0001 04",
           .buffs = "01 0001 eeee 00000000 00000000",
           .equipBag = "0032 0001 eeee 00000001 00 00 00000000 00000000 00 00000000"});
    EXPECT_EQ(player.bundle().getPropCount(ITEM_LUCKY_COIN), 2);
    EXPECT_EQ(player.getBuildByIndex(20), nullptr);
    // The order behind the unknown one keeps its place, 1, although it is now the first in the
    // list. The game can therefore tell that the head of the queue is something else.
    EXPECT_EQ(player.getBuildByIndex(BUILD_INDEX_7)->getProductBox().getProductlist().at(0)->sortIndex, 1);
    EXPECT_EQ(player.island().getTroop().size(), 1U);
    // Here the unknown unit is skipped and the known one is refused too, because slot 6 lies past
    // the last slot, 5.
    EXPECT_TRUE(player.island().getDefTroops().empty());
    EXPECT_EQ(player.skillBox().getSkillLevelByType(ADD_HITRATE), 4);
    EXPECT_EQ(player.bundleEquip().getLeng(), 0);
    advance(2);
    EXPECT_TRUE(sentFrames().empty()) << "a waiting order must not stand in for the unknown one at the head";
}

TEST_F(PlayerTest, ALaterLoginRereadsTheSameBoxesAndOnlyAnotherPlayerLosesQueuedEdits) {
    login(developedPlayer());
    const SkillBox* skills = &player.skillBox();
    FavoriteBox& bookmarks = player.favoriteBox();
    // Passing in the bookmark unchanged is enough to queue an edit.
    bookmarks.modififavorite(bookmarks.getfavorites().at(0));

    // The second login has the same player id but no skills, so levels and status values fall back
    // to 0 while the queued edit survives. Only the id 8 further down discards it.
    player.init();
    login({});
    EXPECT_EQ(&player.skillBox(), skills);
    EXPECT_EQ(skills->getSkillLevelByType(ADD_ERUPT), 0);
    EXPECT_EQ(player.getStatus(STATUS_GUIDE_ID), 0);
    EXPECT_TRUE(bookmarks.checkStatusChange());

    login({.identity = "0001 'Bob' 00000008 '1'"});
    EXPECT_FALSE(bookmarks.checkStatusChange());
}

TEST_F(PlayerTest, SomeSettersAnnounceEveryValueAndOthersOnlyANewOne) {
    EventLog events(COMMAND_PLAYER_COIN_CHANGE, COMMAND_PLAYER_DIAMOND_CHANGE, COMMAND_PLAYER_LEVEL_CHANGE,
                    COMMAND_PLAYER_LEVEL_UP, COMMAND_PLAYER_POWER_CHANGE, COMMAND_PLAYER_GINGER_CHANGE,
                    COMMAND_PLAYER_LEADER_LEVEL_CHANGE, COMMAND_PLAYER_STATUS_UPDATE);
    // These values equal the ones already held. Coins and level are announced all the same;
    // diamonds, leader level and ginger are not, and daily values raise no status event.
    feed(player, &Player::setCoin, "000003e8");
    feed(player, &Player::setDiamond, "00000064");
    feed(player, &Player::setLevel, "0a 00000065");
    feed(player, &Player::setLeaderlevel, "00");
    feed(player, &Player::setGinger, "0014 01 00000000");
    feed(player.dailyStatus(), &DailyStatus::readStatus, "0003 00000001");
    advance();
    EXPECT_TRUE(events.were(COMMAND_PLAYER_COIN_CHANGE, COMMAND_PLAYER_LEVEL_CHANGE));

    feed(player, &Player::setDiamond, "00000063");
    // Any different level raises the level-up event, here going from 10 to 9.
    feed(player, &Player::setLevel, "09 00000000");
    feed(player, &Player::setLeaderlevel, "01");
    feed(player.status(), &StaticStatus::readStatus, "0012 00000001");
    advance();
    EXPECT_TRUE(events.were(COMMAND_PLAYER_DIAMOND_CHANGE, COMMAND_PLAYER_LEVEL_CHANGE, COMMAND_PLAYER_LEVEL_UP,
                            COMMAND_PLAYER_LEADER_LEVEL_CHANGE, COMMAND_PLAYER_STATUS_UPDATE,
                            COMMAND_PLAYER_POWER_CHANGE));
}

TEST_F(PlayerTest, AShortPushChangesNothing) {
    // Four amounts are expected and three arrive. The metal stays at 10000, so nothing may be
    // stored until all four have been read.
    ByteBuffer sources(hex("00000001 00000002 00000003"));
    EXPECT_THROW(player.setSource(sources), WireError);
    EXPECT_EQ(player.metail(), 10000);

    // The first building is complete and would raise the centre to 6, but the second breaks off
    // after its sid. The level stays 5: the list takes effect as a whole or not at all.
    ByteBuffer buildings(hex("02 0007 00 06 00000000 00000000 00000000 0008"));
    EXPECT_THROW(player.island().getBuildBox().bytesRead(buildings), WireError);
    EXPECT_EQ(player.getBuildByIndex(BUILD_INDEX_0)->level, 5);
}

TEST_F(PlayerTest, MovingTheBaseMovesItsNodeAndTellsTheCellFromOne) {
    const auto base = std::make_shared<MapNode>();
    model.mapData.updataTheMapNode({100, 200}, base);
    // Positions count from 0 on the wire and in the map but from 1 for the player, so 0 and 4 are
    // shown as 1 and 5. The node object itself is moved, not replaced.
    feed(player, &Player::setXY, "0000 0004");
    EXPECT_EQ(model.mapData.getNodeByposition({100, 200}), nullptr);
    EXPECT_EQ(model.mapData.getNodeByposition({0, 4}), base);
    EXPECT_EQ(base->y, 4);
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(10092, 1, 5)));
}

TEST_F(PlayerTest, CheckResourceNamesTheFirstShortageAndOverlooksACostOfOne) {
    // The costs are coins, metal, oil, ti and ura, and here they equal the stock exactly, which is
    // enough.
    EXPECT_TRUE(player.checkResource({1000, 10000, 20000, 30000, 500}));
    // Oil and ura both fall short, but only oil, the first, gets a toast, 2352.
    EXPECT_FALSE(player.checkResource({0, 0, 20001, 0, 501}));
    feed(player, &Player::setCoin, "00000000");
    // With no coins at all a cost of 1 still passes, and a cost of 2 is refused.
    EXPECT_TRUE(player.checkResource({1}));
    EXPECT_FALSE(player.checkResource({2}));
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(2352, 2350));
}

TEST_F(PlayerTest, CurvesHoldAtTheirEnds) {
    EXPECT_THAT((std::array{player.leaderTroops(), player.leaderTroops(true), player.getNextLeaderSub()}),
                ElementsAre(0, 2, 2));
    // 3c is leader level 60, where the step to the next level still has a value. A queue number
    // without a price gives an empty optional instead.
    feed(player, &Player::setLeaderlevel, "3c");
    EXPECT_EQ(player.getNextLeaderSub(), 270);
    EXPECT_EQ(player.getBuildqueueCost(), 15);
    EXPECT_EQ(buildQueuePrice(7), std::nullopt);
    // Chances are percentages that fall with the level and stay above 0, down to 1 at level 94.
    EXPECT_THAT((std::array{LEADERUP_PRO(0), LEADERUP_PRO(5), LEADERUP_PRO(49), LEADERUP_PRO(50), LEADERUP_PRO(94)}),
                ElementsAre(100, 75, 5, 4, 1));
    EXPECT_THAT((std::array{equipLevelChance(4), equipLevelChance(5), equipLevelChance(54), equipLevelChance(60)}),
                ElementsAre(100, 90, 10, 5));

    feed(player, &Player::setCharge, "00000000 00000000 01");
    // VIP level 63 is 99. The configuration stays at level 1, which the push before it had set.
    feed(player, &Player::setCharge, "00000000 00000000 63");
    EXPECT_EQ(player.getVipConfig().viplevel, 1);
}

} // namespace
} // namespace ironshoal
